#pragma once

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "link/seriallink.h"
#include "support/appwindow.h"
#include "support/click.h"
#include "support/ptypair.h"
#include "support/scripteddialogs.h"
#include "widgets/portcombobox.h"

// Runs the event loop until `done()` holds or `ms` have passed; returns `done()`.
template <typename Pred>
bool waitFor(Pred done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(5);
    return done();
}

// Pastes `text` where the keyboard focus is, as Ctrl+V does: over the selection, if any.
inline void paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

// The real window with scripted dialogs and a pseudo-terminal as its device.
struct WindowFixture {
    ScriptedDialogs dialogs;
    PtyPair device;
    std::unique_ptr<AppWindow> window;

    WindowFixture() {
        window = std::make_unique<AppWindow>(&dialogs);
        control<PortComboBox>(*window, "ComBox")->setEditText(device.slavePath());
        window->show();
        // Active, as a user's window is: keys go to QApplication::focusWidget().
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("The window under test did not become active");
    }
    ~WindowFixture() { window.reset(); }

    AppWindow& w() { return *window; }

    // Makes the window the active one, as on a desktop: keys then reach its focus widget.
    bool activate() {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // Opens the link with the top bar's button; returns whether it is open.
    bool connect() {
        control<QPushButton>(*window, "OpenComBtn")->click();
        if (window->session().link().isOpen())
            return true;
        // Why not, for the failure's report.
        if (!dialogs.shown.isEmpty())
            qWarning("The link did not open: %s", qPrintable(dialogs.shown.last().text));
        return false;
    }

    // The device sends; returns once the tool has read it all.
    void say(const QByteArray& bytes) {
        const qsizetype before = window->log().size();
        device.write(bytes);
        waitFor([&] { return window->log().size() >= before + bytes.size(); });
    }
};
