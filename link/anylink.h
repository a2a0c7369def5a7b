#pragma once

#include "link/link.h"

// The link to whatever port its path names, the same object for the life of its user: each
// open() makes the kind of link the path names (Link::forAddress) and passes everything through
// to it, its signals included, until it is closed or lost. Its users connect to it once.
class AnyLink : public Link {
    Q_OBJECT
  public:
    explicit AnyLink(QObject* parent = nullptr);
    ~AnyLink() override;

    void open() override;
    void startOpen() override;
    void close() override;
    bool isOpen() const override;
    // An open has begun and not ended yet.
    bool isOpening() const { return link_ && !link_->isOpen(); }
    bool isRemote() const override;
    qint64 write(const QByteArray& data) override;
    qint64 waiting() const override;
    qint64 delivered() const override;
    QByteArray readAll() override;

  private:
    // Makes the kind of link path() names, passing its signals on, as the link in use.
    Link* adopt();
    // Closes and lets go of the link in use, without a signal.
    void release();

    Link* link_ = nullptr;  // from the start of an open until the link is closed or lost
    // What the last link delivered, for delivered() once it is closed or lost (as a link itself
    // keeps it until it opens again).
    qint64 lastDelivered_ = 0;
};
