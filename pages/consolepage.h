#pragma once

#include "pages/page.h"

// Console: a button for each of the device's fixed commands, in a grid.
class ConsolePage : public Page {
    Q_OBJECT
  public:
    explicit ConsolePage(const PageContext& context, QWidget* parent = nullptr);

    // The button that ends the page's keyboard order.
    QWidget* lastButton() const { return last_; }

  protected:
    // The page shows nothing of the device's: entering it reads nothing.
    bool readsOnEntry() const override { return false; }

  private:
    void askFactoryReset();

    QWidget* last_ = nullptr;
};
