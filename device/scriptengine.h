#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

struct lua_State;
class DeviceLogin;
class DeviceSession;
class ProfileJob;

// Runs one Lua script against the device of a session, without widgets: the window and the
// command line each give it a face.
//
// The script's body runs as a coroutine. The functions that wait on the device (expect, sleep,
// settings, readings, numbers, and send while many commands are queued) yield to the event loop,
// which keeps taking the device's data, and the body goes on once what it waits for has come.
// Handlers registered with on() run between, for each line the device sends. set() and apply()
// run the profile flow of the window and the command line (ApplyFlow over a ProfileJob), which
// turns the event loop itself.
//
// The script gets Lua's standard libraries without what starts processes or loads native code
// (os.execute, io.popen, package.loadlib, C modules, binary chunks, the debug library but for
// traceback); os.exit is exit(). A script that computes for kRunLimitMs without waiting on the
// device, or that the user stops, is ended whatever it catches; the link stays as it is.
class ScriptEngine : public QObject {
    Q_OBJECT
  public:
    // Time a script may compute without waiting on the device.
    static constexpr int kRunLimitMs = 5000;
    // While it computes, the busy call (setBusyCall) runs this often.
    static constexpr int kBusyCallMs = 50;
    // Memory the script's state may take.
    static constexpr size_t kMemoryLimit = size_t(256) << 20;
    // What expect() looks through: the most recent bytes received and not matched yet.
    static constexpr qsizetype kInputLimit = qsizetype(1) << 20;
    // A line longer than this is handed to on() handlers in pieces of this size.
    static constexpr qsizetype kLineLimit = 64 * 1024;
    // send() in the body waits while this many commands wait for the device.
    static constexpr int kQueueLimit = 8;

    enum class End {
        Finished,     // the body returned
        Exited,       // exit() or os.exit()
        Failed,       // a syntax or run-time error, or stopped after kRunLimitMs
        DeviceFault,  // the device went away, did not answer or refused the code
        Stopped,      // stop() was called
    };
    struct Result {
        End end = End::Finished;
        int exitCode = 0;  // Exited: the code given
        QString
            message;  // Failed, DeviceFault, Stopped: what happened, "FILE:LINE: ..." where known
    };

    explicit ScriptEngine(DeviceSession& session, QObject* parent = nullptr);
    ~ScriptEngine() override;

    // The login (set before start()): the device's prompt is answered with `code` unless the
    // script takes it itself (an on() handler or expect() matches it); without a code `ask` is
    // asked once, at the first prompt. Commands the prompt refused go again once logged in. With
    // neither, the prompt is left to the script and whoever else listens (a window's login box).
    void setCode(const QByteArray& code) { code_ = code; }
    void setCodeSource(std::function<QByteArray()> ask) { askCode_ = std::move(ask); }
    // What a read that the device left unanswered after its prompt says.
    void setLoginHint(const QString& hint) { loginHint_ = hint; }
    // Called every kBusyCallMs while the script computes: a window takes its events there, so
    // that it paints and its Stop works. The engine takes nothing from the device meanwhile.
    void setBusyCall(std::function<void()> call) { busyCall_ = std::move(call); }
    // Names the engine in the audit log's entries of apply().
    void setOrigin(const QString& origin) { origin_ = origin; }

    // Loads the script at `path` and starts it from the event loop, with `args` as its arg table
    // (arg[0] the path) and as the chunk's `...`. False when it cannot be loaded (no file, a
    // syntax error): `error` then says why, as "FILE:LINE: message" where there is a line.
    bool start(const QString& path, const QStringList& args, QString* error);
    // Ends the script: at once when it waits, at its next instructions when it computes, once
    // the job of set() or apply() has stopped. finished() follows.
    void stop();

    bool running() const { return state_ != nullptr; }
    const QString& path() const { return path_; }
    // Since start().
    qint64 elapsedMs() const { return started_.isValid() ? started_.elapsed() : 0; }
    // The script matched the login prompt that ends what the device sent (an on() handler or
    // expect()): it answers the prompt, not the window.
    bool takesPrompt() const;

  signals:
    // The text of one print(), without its line end.
    void printed(const QByteArray& text);
    // A line goes to the device from the script.
    void sending();
    // The script has ended; the engine may be deleted from here on (deleteLater()).
    void finished(const ScriptEngine::Result& result);

  private:
    friend struct ScriptApi;

    // What the body waits for.
    enum class Wait { Start, None, Input, Sleep, Read, Queue, Drain };
    enum class Read { Settings, Readings, Numbers };
    enum class Stop { None, User, Limit, Exit };
    struct Line {
        QByteArray text;
        bool prompt = false;  // the login prompt, which ends no line
    };
    // What apply() reports.
    struct ApplyReport {
        struct Field {
            QString field;
            bool confirmed = false;
            std::optional<QByteArray> device, profile;
            bool secret = false;
        };
        bool ok = false;
        int planned = 0, sent = 0;
        QStringList problems, answered;
        QList<Field> fields;
        QString error, audit, auditError;
    };

    void setUpLibraries();
    void dataArrived(const QByteArray& bytes);
    // Takes the bytes of what came up to `end` out of what expect() looks through.
    void consumeInput(qsizetype end);
    void schedulePump();
    // Hands the lines that came to the handlers and goes on with the body while it can.
    void pump();
    bool bodyReady() const;
    bool deadlinePassed() const;
    void armTimer();
    void beginSlice();
    void endSlice();
    void resumeBody();
    // Calls the function on the main state's stack with `args` above it, protected; false when
    // that ended the script.
    bool callProtected(int args);
    void ended(int status, lua_State* thread);
    void finish();
    void fault(const QString& message);
    void hookTick(lua_State* L);
    bool interrupted() const { return stop_ != Stop::None || !fault_.isEmpty(); }

    // The reads.
    bool readWaiting(Read kind) const;
    QByteArray readCommand() const;
    void startRead(Read kind);
    // The items of a block of `kind` that came: what the read waiting for one returns.
    void takeRead(Read kind, const QList<QByteArray>& items);
    void readFinished();
    void readQuiet();
    // The login.
    void codeWanted();
    // The code, once the line is quiet after the prompt.
    void sendCode();
    void commandDone(const QByteArray& line, const QByteArray& answer);
    // One line of the script for the device, through the session's queue.
    void queueLine(const QByteArray& line);
    // set() and apply(). runSet() gives whether the device holds `value` now; else errorText_
    // says why, or jobFailure_ that the device failed.
    void configureJob(ProfileJob& job);
    void jobEnded(const ProfileJob& job);
    bool runSet(int field, const QByteArray& value);
    void runApply(const QString& path);

    DeviceSession& session_;
    lua_State* state_ = nullptr;
    lua_State* body_ = nullptr;
    int bodyRef_ = -1, handlersRef_ = -1, findRef_ = -1, matchRef_ = -1;
    QString path_;
    QString origin_ = QStringLiteral("script");
    QElapsedTimer started_;
    std::function<void()> busyCall_;

    // Time: each stretch of computing counts from its start, less the time of the busy calls.
    QElapsedTimer clock_;
    qint64 sliceStart_ = 0, sliceIdle_ = 0, lastBusyCall_ = 0;
    size_t memory_ = 0;
    bool memoryLimited_ = false;
    bool inLua_ = false;
    bool pumpDue_ = false;
    bool yielded_ = false;  // the API yielded (not a coroutine.yield of the script's own)
    QByteArray errorText_;  // what the API raises next

    Wait wait_ = Wait::Start;
    int startArgs_ = 0;
    qint64 deadline_ = -1;  // of the wait, on clock_; -1 none
    quint64 dataSeq_ = 0, waitSeq_ = 0;
    QTimer timer_;

    // What the device sent: for expect() the bytes not matched yet, for on() the lines.
    QByteArray input_;
    QByteArray partial_;
    bool skipLf_ = false;
    QList<Line> lines_;
    QList<int> handlerOrder_;
    int nextHandler_ = 1;
    bool promptTaken_ = false;
    qsizetype promptLogSize_ = -1;  // the log's size when the script took the prompt

    // A read in progress.
    Read read_ = Read::Settings;
    bool readDone_ = false;
    int readTries_ = 0;
    QString readFailure_;
    QTimer readQuiet_, readLimit_;
    QList<QByteArray> readFields_;

    // The login.
    DeviceLogin* login_ = nullptr;
    QByteArray code_;
    std::function<QByteArray()> askCode_;
    QString loginHint_;
    bool promptUnanswered_ = false;
    QTimer codeDue_;                // runs from a prompt to answer until the line is quiet
    QByteArray codeSent_;           // the code line waiting for its answer
    QList<QByteArray> owed_;        // the script's lines in the session's queue, oldest first
    QList<QByteArray> refused_;     // lines the prompt answered, to go again once logged in
    bool inFlightRefused_ = false;  // owed_'s first is in refused_ already
    ProfileJob* job_ = nullptr;     // set()'s or apply()'s, while it runs
    QString jobFailure_;
    ApplyReport report_;

    Stop stop_ = Stop::None;
    bool stopPlaced_ = false;
    QByteArray stopMessage_;
    int exitCode_ = 0;
    QString fault_;           // the device is gone, or refused the code
    QByteArray faultRaised_;  // the last device failure raised in the script, as raised
    bool done_ = false;
    Result result_;
};

Q_DECLARE_METATYPE(ScriptEngine::Result)
