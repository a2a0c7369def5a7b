#include "link/anylink.h"

#include <QPointer>

AnyLink::AnyLink(QObject* parent) : Link(parent) {}

AnyLink::~AnyLink() {
    // No signal from here: the receivers may be part-way through their own destruction.
    release();
}

bool AnyLink::isOpen() const {
    return link_ && link_->isOpen();
}

bool AnyLink::isRemote() const {
    return link_ && link_->isRemote();
}

qint64 AnyLink::waiting() const {
    return link_ ? link_->waiting() : 0;
}

qint64 AnyLink::delivered() const {
    return link_ ? link_->delivered() : lastDelivered_;
}

Link* AnyLink::adopt() {
    Link* link = Link::forAddress(path(), this);
    link->setCaFile(caFile());
    link->setKeepAliveMs(keepAliveMs());
    connect(link, &Link::opened, this, &Link::opened);
    connect(link, &Link::written, this, &Link::written);
    connect(link, &Link::dataReady, this, &Link::dataReady);
    connect(link, &Link::writeStalled, this, &Link::writeStalled);
    connect(link, &Link::writeResumed, this, &Link::writeResumed);
    connect(link, &Link::vanished, this, [this](const QString& reason) {
        release();  // before the receivers, who may open again
        emit vanished(reason);
    });
    connect(link, &Link::openFailed, this, [this, link](const QString& reason) {
        if (link_ == link)
            release();  // before the receivers, who may open again
        emit openFailed(reason);
    });
    // Known while it opens: isOpen() is false meanwhile, and a close ends the attempt.
    link_ = link;
    return link;
}

void AnyLink::open() {
    if (isOpen())
        return;
    if (link_) {
        // Still opening, with the event loop running (a network link connecting): an open asked
        // for meanwhile (by a timer's handler, say) is the link's to refuse.
        link_->open();
        return;
    }
    Link* link = adopt();
    const QPointer<AnyLink> self(this);  // the open serves the event loop
    try {
        link->open();
    } catch (...) {
        if (self && link_ == link)
            release();
        throw;
    }
}

void AnyLink::startOpen() {
    if (isOpen())
        return;
    if (link_) {
        link_->startOpen();  // an open in progress: the link refuses this one
        return;
    }
    Link* link = adopt();
    const QPointer<AnyLink> self(this);
    try {
        link->startOpen();
    } catch (...) {
        if (self && link_ == link)
            release();
        throw;
    }
}

void AnyLink::close() {
    const bool wasOpen = isOpen();
    release();
    if (wasOpen)
        emit closed();
}

void AnyLink::release() {
    if (!link_)
        return;
    // This may run from the link's own signal (a lost connection) or inside its open.
    link_->disconnect(this);
    link_->close();
    lastDelivered_ = link_->delivered();
    link_->deleteLater();
    link_ = nullptr;
}

qint64 AnyLink::write(const QByteArray& data) {
    return link_ ? link_->write(data) : -1;
}

QByteArray AnyLink::readAll() {
    return link_ ? link_->readAll() : QByteArray();
}
