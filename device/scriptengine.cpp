/*
 * Runs a Lua script against a device session without blocking the event loop. The script's body is
 * a coroutine: a function that must wait sets wait_ and yields, and pump(), scheduled by session
 * signals and timers, first hands received lines to the on() handlers and then resumes the body
 * once bodyReady() agrees. set() and apply() do not yield; they run a ProfileJob that turns the
 * event loop inside the Lua call. A stop, limit or exit() is kept in stop_ and a lost device in
 * fault_, both raised as Lua errors, until ended() makes the result and finish() closes the state.
 */
#include "device/scriptengine.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <lua.hpp>
#include <optional>

#include "device/applyflow.h"
#include "device/auditlog.h"
#include "device/devicesession.h"
#include "device/fileio.h"
#include "device/login.h"
#include "device/profilefile.h"
#include "device/profilejob.h"
#include "protocol/commandline.h"
#include "protocol/fieldroom.h"
#include "protocol/fields.h"
#include "protocol/frames.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "protocol/readings.h"
#include "protocol/settings.h"

// Lua reports errors and yields by a long jump over the C and C++ frames between. So a function
// that Lua calls keeps no object with a destructor alive where it raises or yields: the
// checks of its arguments come first, its work is done in scopes of their own, and what it
// raises is taken from a member of the engine (errorText_).

namespace {

// The count hook runs after this many instructions: the clock is read each time.
constexpr int kHookCount = 10000;
// The device's login prompt, which ends what it sends while it waits for the code.
const QByteArray kPrompt = QByteArrayLiteral("----");
// The longest script file read.
constexpr qint64 kScriptSizeLimit = 16 * 1024 * 1024;

// The pointer lies in the extra space in front of a Lua state. Lua copies the main thread's extra
// space into every new thread, so this works from the body and from the script's coroutines as
// well, provided start() has written it before any thread is made.
ScriptEngine* engineOf(lua_State* L) {
    return *static_cast<ScriptEngine**>(lua_getextraspace(L));
}

// The value a device field holds as a script sees it: the body split's placeholder for an empty
// field (a single space) is empty.
QByteArray shownValue(const QByteArray& item) {
    return protocol::profileValue(item);
}

// The library the script gets in place of the standard one where it would reach past the
// sandbox: protected calls that an ending script cannot hold back, chunks as text only, and
// modules in Lua only.
constexpr char kPrelude[] = R"lua(
local check = ...
local rawpcall, rawxpcall, rawresume = pcall, xpcall, coroutine.resume
function pcall(...) return check(rawpcall(...)) end
function xpcall(...) return check(rawxpcall(...)) end
coroutine.resume = function(...) return check(rawresume(...)) end
local rawload, rawloadfile, select = load, loadfile, select
function load(chunk, name, mode, ...)
  if select("#", ...) > 0 then return rawload(chunk, name, "t", ...) end
  return rawload(chunk, name, "t")
end
function loadfile(name, mode, ...)
  if select("#", ...) > 0 then return rawloadfile(name, "t", ...) end
  return rawloadfile(name, "t")
end
function dofile(name)
  local chunk, why = loadfile(name)
  if not chunk then error(why, 0) end
  return chunk()
end
local searchpath, format = package.searchpath, string.format
package.searchers = { package.searchers[1], function(name)
  local path, why = searchpath(name, package.path)
  if not path then return why end
  local chunk, err = loadfile(path)
  if not chunk then
    error(format("error loading module '%s' from file '%s':\n\t%s", name, path, err), 0)
  end
  return chunk, path
end }
)lua";

}  // namespace

// The functions the script calls, and the hooks Lua calls.
struct ScriptApi {
    // Lua's allocator, which also keeps the running total in memory_. When `ptr` is null, Lua
    // passes a kind of object in `osize` and not a size, so the old size counts as 0 then; taking
    // it as it stands would spoil the total.
    static void* allocate(void* ud, void* ptr, size_t osize, size_t nsize) {
        auto* e = static_cast<ScriptEngine*>(ud);
        const size_t old = ptr ? osize : 0;
        if (nsize == 0) {
            std::free(ptr);
            e->memory_ -= old;
            return nullptr;
        }
        // Only growth is refused, and only while the script itself runs. With 1000 bytes in use,
        // growing a block from 100 to 400 is tested as 1000 - 100 + 400 = 1300. On null Lua
        // collects garbage and tries once more before it raises LUA_ERRMEM, which ended() words
        // for the user.
        if (e->memoryLimited_ && nsize > old &&
            e->memory_ - old + nsize > ScriptEngine::kMemoryLimit)
            return nullptr;
        void* block = std::realloc(ptr, nsize);
        // A failed realloc leaves the old block in place, so the total must stay as it was too.
        if (block)
            e->memory_ = e->memory_ - old + nsize;
        return block;
    }

    static void hook(lua_State* L, lua_Debug*) { engineOf(L)->hookTick(L); }

    // The time on the engine's clock `ms` from now (not a number, or below 0: now); -1, never,
    // for a time beyond any the script can wait (infinity, math.huge).
    static qint64 deadlineAfter(const ScriptEngine* e, double ms) {
        constexpr double kNever = 1e12;  // some 30 years
        // Written as a negated test so that a value that is not a number, which compares false
        // with everything, lands here as well.
        if (!(ms > 0))
            return e->clock_.elapsed();
        // This must come before the conversion below: an infinite or huge double does not fit a
        // qint64, and converting it is undefined. -1 is what deadlinePassed() and armTimer() take
        // as no deadline.
        if (ms >= kNever)
            return -1;
        // Rounded up, so a wait never ends before the time asked: 0.2 ms becomes 1 ms on the
        // clock.
        return e->clock_.elapsed() + qint64(std::ceil(ms));
    }

    // Raises errorText_, after the place in the script (the caller at `level`) when `where`.
    static int raise(lua_State* L, ScriptEngine* e, bool where, int level = 1) {
        if (where)
            luaL_where(L, level);
        else
            lua_pushliteral(L, "");
        lua_pushlstring(L, e->errorText_.constData(), size_t(e->errorText_.size()));
        lua_concat(L, 2);
        // Lua has its own copy of the text by now. The member is emptied before the jump, and the
        // temporary is gone at the end of this statement, so nothing with a destructor is alive
        // when lua_error() leaves.
        e->errorText_ = QByteArray();
        return lua_error(L);
    }

    // Raises the end of the script: the stop, the time limit or exit(). The first raise places it.
    static int raiseStop(lua_State* L, ScriptEngine* e, int level) {
        // The same stop may be raised many times, since the pcall wrappers raise it again at each
        // level they return through. The flag puts the place in front once: "Stopped by the user."
        // becomes "script.lua:12: Stopped by the user." and stays so. exit() gets no place, as its
        // text is not shown.
        if (!e->stopPlaced_) {
            e->stopPlaced_ = true;
            if (e->stop_ != ScriptEngine::Stop::Exit) {
                luaL_where(L, level);
                e->stopMessage_.prepend(lua_tostring(L, -1));
                lua_pop(L, 1);
            }
        }
        lua_pushlstring(L, e->stopMessage_.constData(), size_t(e->stopMessage_.size()));
        return lua_error(L);
    }

    // Raises a failure of the device; the engine knows it again when it ends the script.
    static int raiseFault(lua_State* L, ScriptEngine* e) {
        // The full text, place included, is remembered in faultRaised_. ended() compares it with
        // the error that ended the script: the same text means a device fault, while a script that
        // caught this error and raised one of its own counts as failed.
        luaL_where(L, 1);
        lua_pushlstring(L, e->errorText_.constData(), size_t(e->errorText_.size()));
        lua_concat(L, 2);
        e->errorText_ = QByteArray();
        e->faultRaised_ = QByteArray(lua_tostring(L, -1));
        return lua_error(L);
    }

    // The script is ending, or the device is gone: nothing more is done.
    static void checkGoing(lua_State* L, ScriptEngine* e) {
        // A stop goes before a fault, so a script that is ending for the user's sake is not
        // reported as a device failure. fault_ is never cleared while the script runs: a script
        // that catches the error gets it again from the next function that checks here.
        if (e->stop_ != ScriptEngine::Stop::None)
            raiseStop(L, e, 1);
        if (!e->fault_.isEmpty()) {
            e->errorText_ = e->fault_.toUtf8();
            raiseFault(L, e);
        }
    }

    // The same, and the link is open.
    static void checkDevice(lua_State* L, ScriptEngine* e) {
        checkGoing(L, e);
        if (!e->session_.isOpen()) {
            e->errorText_ = ScriptEngine::tr("The device is not connected.").toUtf8();
            raiseFault(L, e);
        }
    }

    // Only the script's body waits: not an on() handler, not a coroutine of its own.
    static void checkMayWait(lua_State* L, ScriptEngine* e, const char* name) {
        // Two tests are needed. A coroutine of the script's own has another `L`, and handlers run
        // on the main state; but a callback of a C function such as table.sort runs on the body's
        // own thread and still cannot yield, which lua_isyieldable() tells.
        if (L == e->body_ && lua_isyieldable(L))
            return;
        //: %1 is the function, as the script names it: expect, sleep, settings ... "on()" is
        //: a function of the script as well: keep the names as they are.
        e->errorText_ = ScriptEngine::tr(
                            "%1 waits for the device, which only the script's body "
                            "does: not an on() handler, nor a coroutine")
                            .arg(QLatin1String(name))
                            .toUtf8();
        raise(L, e, true);
    }

    // The pcall wrapper's check: a script that is ending goes on ending.
    static int check(lua_State* L) {
        // Called with everything the real pcall, xpcall or resume returned. Returning the whole
        // stack as results passes those values on unchanged, unless the script is ending: then the
        // error just caught is raised again, so a loop around pcall cannot keep a stopped script
        // alive.
        ScriptEngine* e = engineOf(L);
        if (e->stop_ != ScriptEngine::Stop::None)
            return raiseStop(L, e, 1);
        return lua_gettop(L);
    }

    static int print(lua_State* L) {
        ScriptEngine* e = engineOf(L);
        if (e->stop_ != ScriptEngine::Stop::None)
            return raiseStop(L, e, 1);
        const int n = lua_gettop(L);
        for (int i = 1; i <= n; ++i) {
            // This may run the script's __tostring, which can raise. All values are therefore
            // turned into text on the Lua stack first, and a QByteArray is made only when nothing
            // more can fail.
            luaL_tolstring(L, i, nullptr);
            if (i < n)
                lua_pushliteral(L, "\t");
        }
        // Each value has a tab after it except the last, so n values leave 2n - 1 pieces: three
        // values and two tabs make 5. Without arguments, joining 0 pieces pushes an empty string,
        // and an empty line is printed.
        lua_concat(L, n == 0 ? 0 : 2 * n - 1);
        size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        emit e->printed(QByteArray(text, qsizetype(size)));
        return 0;
    }

    // Serves as the global exit() and as os.exit(). Nothing or nil gives status 0, true 0 and
    // false 1; a number must be 0 to 255. The process is not ended: an error unwinds the script,
    // and ended() reports the status.
    static int exit(lua_State* L) {
        ScriptEngine* e = engineOf(L);
        int code = 0;
        if (lua_isboolean(L, 1)) {
            code = lua_toboolean(L, 1) ? 0 : 1;
        } else if (!lua_isnoneornil(L, 1)) {
            const lua_Integer given = luaL_checkinteger(L, 1);
            luaL_argcheck(L, given >= 0 && given <= 255, 1, "the status is 0 to 255");
            code = int(given);
        }
        // The first ending wins: exit() called after a stop or the time limit changes neither the
        // reason nor the status.
        if (e->stop_ == ScriptEngine::Stop::None) {
            e->stop_ = ScriptEngine::Stop::Exit;
            e->exitCode_ = code;
            e->stopMessage_ = "exit";
        }
        return raiseStop(L, e, 1);
    }

    // send(text): one command line, checked as the pages check theirs. true, or false and why.
    static int send(lua_State* L) {
        // The type is checked here, once, while raising is harmless. The stack is then cut to the
        // text alone, at index 1, where the step function finds it on the first pass and after
        // each wait.
        luaL_checkstring(L, 1);
        lua_settop(L, 1);
        return sendStep(L, LUA_OK, 0);
    }
    // Runs as a plain call the first time and as Lua's continuation after a yield, since a C
    // function's frame does not survive yielding. It starts from the beginning each time: the link
    // may have closed during the wait, so the checks must be made again.
    static int sendStep(lua_State* L, int, lua_KContext) {
        ScriptEngine* e = engineOf(L);
        lua_settop(L, 1);
        checkDevice(L, e);
        size_t size = 0;
        const char* text = lua_tolstring(L, 1, &size);
        // The flag and errorText_ carry the outcome out of the scope below, whose byte arrays and
        // room object must be destroyed before any Lua call that could raise.
        bool refused = false;
        {
            const QByteArrayView command(text, qsizetype(size));
            if (command.contains('\r') || command.contains('\n')) {
                e->errorText_ = ScriptEngine::tr("The command must be a single line.").toUtf8();
                refused = true;
            } else {
                const protocol::FieldRoom room =
                    protocol::fieldRoom(protocol::commandLine(command.toByteArray()));
                if (!room.fits()) {
                    e->errorText_ = room.message().toUtf8();
                    refused = true;
                }
            }
        }
        if (refused) {
            lua_pushboolean(L, 0);
            lua_pushlstring(L, e->errorText_.constData(), size_t(e->errorText_.size()));
            e->errorText_ = QByteArray();
            return 2;
        }
        // Holding the body back keeps a fast loop of send() from filling the queue without end. A
        // handler or a coroutine cannot wait, so its line is queued even when the limit is
        // reached.
        if (L == e->body_ && lua_isyieldable(L) &&
            e->session_.pending() >= ScriptEngine::kQueueLimit) {
            e->wait_ = ScriptEngine::Wait::Queue;
            // Tells resumeBody() that this yield is the engine's own. A yield without it is taken
            // for a stray coroutine.yield and ends the script.
            e->yielded_ = true;
            return lua_yieldk(L, 0, 0, sendStep);
        }
        e->queueLine(protocol::commandLine(QByteArray(text, qsizetype(size))));
        lua_pushboolean(L, 1);
        return 1;
    }

    // write(bytes): exactly these bytes, after the commands queued before.
    static int write(lua_State* L) {
        luaL_checkstring(L, 1);
        lua_settop(L, 1);
        return writeStep(L, LUA_OK, 0);
    }
    static int writeStep(lua_State* L, int, lua_KContext) {
        ScriptEngine* e = engineOf(L);
        lua_settop(L, 1);
        checkDevice(L, e);
        // The bytes go directly to the link and not through the session's send(), so the queued
        // commands must be out first or the bytes would overtake them. Where waiting is not
        // possible, in a handler or a coroutine, they are written at once.
        if (L == e->body_ && lua_isyieldable(L) && e->session_.pending() > 0) {
            e->wait_ = ScriptEngine::Wait::Drain;
            e->yielded_ = true;
            return lua_yieldk(L, 0, 0, writeStep);
        }
        size_t size = 0;
        const char* bytes = lua_tolstring(L, 1, &size);
        bool written = true;
        {
            emit e->sending();
            // The login is told of these bytes, but unlike in queueLine() nothing is added to
            // owed_: raw bytes are not sent again after a login.
            if (e->login_)
                e->login_->otherLineSent();
            Link& link = e->session_.link();
            // A negative result means the link did not take the bytes. It is raised as a device
            // failure, but fault_ stays empty, so a script that catches it may try again.
            if (link.write(QByteArray(bytes, qsizetype(size))) < 0) {
                //: %1 is the number of bytes still queued for the device.
                e->errorText_ = ScriptEngine::tr(
                                    "The device is not reading: %1 bytes are still "
                                    "waiting to be sent to it.")
                                    .arg(link.waiting())
                                    .toUtf8();
                written = false;
            }
        }
        if (!written)
            return raiseFault(L, e);
        lua_pushboolean(L, 1);
        return 1;
    }

    // expect(pattern[, timeout_ms]): the match in what the device sent since the script began
    // or since the last match, consumed; nil at the time-out. No time-out: waits until it comes.
    static int expect(lua_State* L) {
        ScriptEngine* e = engineOf(L);
        luaL_checkstring(L, 1);
        const double timeout = luaL_optnumber(L, 2, -1);
        checkMayWait(L, e, "expect");
        // Any negative time-out means no deadline. 0 gives a deadline of now: what has already
        // come is searched once, and without a match the result is nil with no waiting.
        e->deadline_ = timeout < 0 ? -1 : deadlineAfter(e, timeout);
        lua_settop(L, 1);
        return expectStep(L, LUA_OK, 0);
    }
    static int expectStep(lua_State* L, int, lua_KContext) {
        ScriptEngine* e = engineOf(L);
        lua_settop(L, 1);
        checkGoing(L, e);
        // The string.find taken from the library before the script ran, so a script that changes
        // the string table does not change how expect() matches. The whole of input_ is searched
        // on each pass, since a match may be spread over several pieces of data.
        lua_rawgeti(L, LUA_REGISTRYINDEX, e->findRef_);
        lua_pushlstring(L, e->input_.constData(), size_t(e->input_.size()));
        lua_pushvalue(L, 1);
        if (lua_pcall(L, 2, LUA_MULTRET, 0) != LUA_OK) {
            // A malformed pattern: said where the script gave it.
            luaL_where(L, 1);
            lua_pushliteral(L, "expect: ");
            // The stack holds the error, the place and "expect: "; turning the three by two puts
            // them in reading order, the place first and Lua's own error last.
            lua_rotate(L, -3, 2);
            lua_concat(L, 3);
            return lua_error(L);
        }
        // What string.find returned: a single nil without a match, otherwise the first and last
        // position and then the captures. For "b+" in "abbc" that is 2 and 3, so "bb" is pushed
        // from offset 1 with length 2, and "c" is left in input_. With captures, only they are
        // returned.
        const int found = lua_gettop(L) - 1;
        if (found >= 2 && !lua_isnil(L, 2)) {
            const qsizetype from = qsizetype(lua_tointeger(L, 2));
            const qsizetype to = qsizetype(lua_tointeger(L, 3));
            if (found == 2)
                lua_pushlstring(L, e->input_.constData() + from - 1, size_t(to - from + 1));
            // Comes after the push above, which reads from input_ itself. The text before the
            // match goes too: bytes 1 to `to` are dropped.
            e->consumeInput(to);
            return found == 2 ? 1 : found - 2;
        }
        lua_settop(L, 1);
        // Looked at after the search, so data that came just before the deadline can still match
        // although the body is resumed late.
        if (e->deadline_ >= 0 && e->clock_.elapsed() >= e->deadline_) {
            lua_pushnil(L);
            return 1;
        }
        e->wait_ = ScriptEngine::Wait::Input;
        // Notes how much data this search has seen. bodyReady() resumes the body when
        // dataArrived() has counted further, so the same input is not searched twice.
        e->waitSeq_ = e->dataSeq_;
        e->yielded_ = true;
        return lua_yieldk(L, 0, 0, expectStep);
    }

    static int sleep(lua_State* L) {
        ScriptEngine* e = engineOf(L);
        const double ms = luaL_checknumber(L, 1);
        checkMayWait(L, e, "sleep");
        checkGoing(L, e);
        e->deadline_ = deadlineAfter(e, ms);
        e->wait_ = ScriptEngine::Wait::Sleep;
        e->yielded_ = true;
        return lua_yieldk(L, 0, 0, sleepStep);
    }
    // The body can be resumed before its time when the script is being ended, so the reason is
    // raised here instead of returning as if the sleep were over.
    static int sleepStep(lua_State* L, int, lua_KContext) {
        checkGoing(L, engineOf(L));
        return 0;
    }

    // settings(), readings(), numbers(): the device read, as a table.
    static int read(lua_State* L, ScriptEngine::Read kind, const char* name) {
        ScriptEngine* e = engineOf(L);
        checkMayWait(L, e, name);
        checkDevice(L, e);
        e->startRead(kind);
        e->wait_ = ScriptEngine::Wait::Read;
        e->yielded_ = true;
        return lua_yieldk(L, 0, 0, readStep);
    }
    static int settings(lua_State* L) { return read(L, ScriptEngine::Read::Settings, "settings"); }
    static int readings(lua_State* L) { return read(L, ScriptEngine::Read::Readings, "readings"); }
    static int numbers(lua_State* L) { return read(L, ScriptEngine::Read::Numbers, "numbers"); }
    static int readStep(lua_State* L, int, lua_KContext) {
        ScriptEngine* e = engineOf(L);
        checkGoing(L, e);
        // Looked at before the fields, because readDone_ is also set when a settings block came
        // but could not be used. fault_ is not touched, so a script may catch this and read again.
        if (!e->readFailure_.isEmpty()) {
            e->errorText_ = e->readFailure_.toUtf8();
            return raiseFault(L, e);
        }
        // A reference and not a copy: building the tables can raise for want of memory, and the
        // jump would pass over a copy's destructor.
        const QList<QByteArray>& fields = e->readFields_;
        switch (e->read_) {
            case ScriptEngine::Read::Settings:
                lua_createtable(L, 0, protocol::kSettingsFieldCount);
                // Both bounds count: fields beyond the known names are ignored, and names the
                // answer had no field for are simply missing from the table, nil to the script.
                for (int i = 0; i < protocol::kSettingsFieldCount && i < fields.size(); ++i) {
                    lua_pushlstring(L, fields[i].constData(), size_t(fields[i].size()));
                    lua_setfield(L, -2, protocol::kSettingsFields[size_t(i)].name);
                }
                break;
            case ScriptEngine::Read::Readings:
                lua_createtable(L, 0, protocol::kReadingsFieldCount);
                for (int i = 0; i < protocol::kReadingsFieldCount && i < fields.size(); ++i) {
                    lua_pushlstring(L, fields[i].constData(), size_t(fields[i].size()));
                    lua_setfield(L, -2, protocol::kReadingFields[size_t(i)].key);
                }
                break;
            case ScriptEngine::Read::Numbers:
                lua_createtable(L, int(fields.size()), 0);
                for (int i = 0; i < fields.size(); ++i) {
                    lua_pushlstring(L, fields[i].constData(), size_t(fields[i].size()));
                    // Slot 0 of the device's list becomes index 1. An empty slot is stored as an
                    // empty string and not left out, so the positions after it do not shift.
                    lua_rawseti(L, -2, i + 1);
                }
                break;
        }
        e->readFields_ = QList<QByteArray>();
        e->input_ = QByteArray();  // the read took what came
        return 1;
    }

    // set(name, value): true, or false and why.
    static int set(lua_State* L) {
        ScriptEngine* e = engineOf(L);
        const char* name = luaL_checkstring(L, 1);
        size_t size = 0;
        const char* value = luaL_checklstring(L, 2, &size);
        checkMayWait(L, e, "set");
        checkDevice(L, e);
        const int field = protocol::settingsFieldIndex(name);
        if (field < 0) {
            //: %1 is the name the script gave; NAME and HTTPURL are examples of field names.
            e->errorText_ = ScriptEngine::tr(
                                "set: there is no setting named \"%1\" (the names "
                                "are those of settings(): NAME, HTTPURL ...)")
                                .arg(QString::fromUtf8(name))
                                .toUtf8();
            return raise(L, e, true);
        }
        // The call turns the event loop and comes back only when its job is over. Even a stop does
        // not jump out of it: stop() cancels the job, runSet() returns and destroys it, and the
        // check on the next line raises the stop.
        const bool confirmed = e->runSet(field, QByteArray(value, qsizetype(size)));
        checkGoing(L, e);
        // Not empty when the conversation itself broke off, which is a device failure and is
        // raised. A value the device or the checks refused is an ordinary result instead: false
        // and the reason from errorText_.
        if (!e->jobFailure_.isEmpty()) {
            e->errorText_ = e->jobFailure_.toUtf8();
            e->jobFailure_ = QString();
            return raiseFault(L, e);
        }
        e->input_ = QByteArray();
        lua_pushboolean(L, confirmed);
        if (confirmed)
            return 1;
        lua_pushlstring(L, e->errorText_.constData(), size_t(e->errorText_.size()));
        e->errorText_ = QByteArray();
        return 2;
    }

    // apply(profile_file): the report, as --apply-config gives it.
    static int apply(lua_State* L) {
        ScriptEngine* e = engineOf(L);
        luaL_checkstring(L, 1);
        checkMayWait(L, e, "apply");
        checkDevice(L, e);
        // A profile that cannot be loaded does not raise: its reason is in the report's `error`.
        // Only a job that broke off does, below.
        e->runApply(QFile::decodeName(lua_tostring(L, 1)));
        checkGoing(L, e);
        if (!e->jobFailure_.isEmpty()) {
            e->errorText_ = e->jobFailure_.toUtf8();
            e->jobFailure_ = QString();
            return raiseFault(L, e);
        }
        e->input_ = QByteArray();
        pushReport(L, e->report_);
        e->report_ = ScriptEngine::ApplyReport();
        return 1;
    }
    static void pushText(lua_State* L, const QString& text) {
        const QByteArray bytes = text.toUtf8();
        lua_pushlstring(L, bytes.constData(), size_t(bytes.size()));
    }
    static void pushTexts(lua_State* L, const QStringList& texts) {
        lua_createtable(L, int(texts.size()), 0);
        for (int i = 0; i < texts.size(); ++i) {
            pushText(L, texts[i]);
            lua_rawseti(L, -2, i + 1);
        }
    }
    static void pushReport(lua_State* L, const ScriptEngine::ApplyReport& r) {
        lua_createtable(L, 0, 10);
        lua_pushboolean(L, r.ok);
        lua_setfield(L, -2, "ok");
        lua_pushinteger(L, r.planned);
        lua_setfield(L, -2, "planned");
        lua_pushinteger(L, r.sent);
        lua_setfield(L, -2, "sent");
        pushTexts(L, r.problems);
        lua_setfield(L, -2, "problems");
        pushTexts(L, r.answered);
        lua_setfield(L, -2, "answered");
        lua_createtable(L, int(r.fields.size()), 0);
        for (int i = 0; i < r.fields.size(); ++i) {
            const ScriptEngine::ApplyReport::Field& f = r.fields[i];
            lua_createtable(L, 0, 4);
            pushText(L, f.field);
            lua_setfield(L, -2, "field");
            lua_pushboolean(L, f.confirmed);
            lua_setfield(L, -2, "confirmed");
            for (const auto& [key, value] :
                 {std::pair{"device", &f.device}, std::pair{"profile", &f.profile}}) {
                // A value that is absent gives no key, so the script can tell nil, nothing held or
                // wanted, from an empty string. A secret value goes through the form made for
                // showing; others are given byte for byte.
                if (!*value)
                    continue;
                if (f.secret)
                    pushText(L, protocol::shownValue(*value, true));
                else
                    lua_pushlstring(L, (*value)->constData(), size_t((*value)->size()));
                lua_setfield(L, -2, key);
            }
            lua_rawseti(L, -2, i + 1);
        }
        lua_setfield(L, -2, "fields");
        for (const auto& [key, text] : {std::pair{"error", &r.error}, std::pair{"audit", &r.audit},
                                        std::pair{"auditError", &r.auditError}}) {
            // These three keys exist only when there is something to say, so a script can test
            // `report.error` directly: an empty string would count as true in Lua.
            if (text->isEmpty())
                continue;
            pushText(L, *text);
            lua_setfield(L, -2, key);
        }
    }

    // on(pattern, function): a handle for off().
    static int on(lua_State* L) {
        ScriptEngine* e = engineOf(L);
        luaL_checkstring(L, 1);
        luaL_checktype(L, 2, LUA_TFUNCTION);
        checkGoing(L, e);
        lua_rawgeti(L, LUA_REGISTRYINDEX, e->handlersRef_);
        // A handler is kept as a table of pattern, function and the place of this call. The
        // pattern is first tried when a line arrives, and the stored place lets a malformed one be
        // reported against the on() that gave it.
        lua_createtable(L, 3, 0);
        lua_pushvalue(L, 1);
        lua_rawseti(L, -2, 1);
        lua_pushvalue(L, 2);
        lua_rawseti(L, -2, 2);
        luaL_where(L, 1);
        lua_rawseti(L, -2, 3);
        // Handles are counted up and not given out again while the engine lives, so off() with an
        // old handle cannot remove a newer handler.
        const int id = e->nextHandler_++;
        lua_rawseti(L, -2, id);
        e->handlerOrder_.append(id);
        lua_pushinteger(L, id);
        return 1;
    }

    static int off(lua_State* L) {
        ScriptEngine* e = engineOf(L);
        const lua_Integer id = luaL_checkinteger(L, 1);
        // A handler is in two places: handlerOrder_ gives the order of calls, the Lua table holds
        // the function. Both entries must go, since dispatchLine() works from a copy of the order
        // and learns from the missing table entry that a handler was removed.
        const bool removed = e->handlerOrder_.removeOne(int(id));
        if (removed) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, e->handlersRef_);
            lua_pushnil(L);
            lua_rawseti(L, -2, id);
        }
        lua_pushboolean(L, removed);
        return 1;
    }

    // Runs protected: hands the line (argument 1, the login prompt when argument 2 is true) to
    // each handler whose pattern it matches, in the order they were made.
    static int dispatchLine(lua_State* L) {
        // Stack slots are fixed for the whole run: 1 is the line, 2 the prompt flag, 3 the copied
        // handles and 4 the table of handlers. After each handler the stack is cut back to 4.
        ScriptEngine* e = engineOf(L);
        const bool prompt = lua_toboolean(L, 2);
        // The handles as they are now: a handler may add or remove others.
        const int count = int(e->handlerOrder_.size());
        lua_createtable(L, count, 0);
        for (int i = 0; i < count; ++i) {
            lua_pushinteger(L, e->handlerOrder_[i]);
            lua_rawseti(L, 3, i + 1);
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, e->handlersRef_);  // 4
        for (int i = 1; i <= count; ++i) {
            lua_rawgeti(L, 3, i);
            // A handler made during this line is not in the copied list, so it first sees the next
            // line. One removed during it is no longer in the table and is passed over.
            if (lua_rawget(L, 4) != LUA_TTABLE) {  // removed meanwhile
                lua_pop(L, 1);
                continue;
            }
            const int entry = lua_gettop(L);
            lua_rawgeti(L, LUA_REGISTRYINDEX, e->matchRef_);
            lua_pushvalue(L, 1);
            lua_rawgeti(L, entry, 1);
            if (lua_pcall(L, 2, LUA_MULTRET, 0) != LUA_OK) {
                // A malformed pattern: said where on() was given it.
                lua_rawgeti(L, entry, 3);
                lua_pushliteral(L, "on: ");
                // From the error, the place and "on: ", two turns by one give the place, "on: "
                // and the error. Nothing in this function catches the error raised below, so it
                // ends the script.
                lua_rotate(L, -3, 1);
                lua_rotate(L, -3, 1);
                lua_concat(L, 3);
                return lua_error(L);
            }
            const int results = lua_gettop(L) - entry;
            if (results < 1 || lua_isnil(L, entry + 1)) {
                lua_settop(L, 4);
                continue;
            }
            if (prompt) {
                // Set before the handler runs: the script has taken this prompt as its own, so the
                // engine does not answer it with the code. The log size limits that to this
                // prompt; once more data has come, takesPrompt() is false again.
                e->promptTaken_ = true;
                e->promptLogSize_ = e->session_.received().size();
            }
            lua_rawgeti(L, entry, 2);
            // Slides the function under the results of the match, so those become its arguments:
            // the captures, or the whole match when the pattern has none. An error in the handler
            // ends the script.
            lua_insert(L, entry + 1);
            lua_call(L, results, 0);
            lua_settop(L, 4);
        }
        return 0;
    }
};

ScriptEngine::ScriptEngine(DeviceSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    qRegisterMetaType<ScriptEngine::Result>();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ScriptEngine::pump);
    readQuiet_.setSingleShot(true);
    // The reads use the same times as ProfileJob, so settings() in a script is as patient with a
    // slow device as the whole-configuration read.
    readQuiet_.setInterval(ProfileJob::kReadMs);
    connect(&readQuiet_, &QTimer::timeout, this, &ScriptEngine::readQuiet);
    readLimit_.setSingleShot(true);
    readLimit_.setInterval(ProfileJob::kReadLimitMs);
    codeDue_.setSingleShot(true);
    codeDue_.setInterval(ProfileJob::kSettleMs);
    connect(&codeDue_, &QTimer::timeout, this, &ScriptEngine::sendCode);
    connect(&readLimit_, &QTimer::timeout, this, [this] {
        // Comes into play when the device keeps sending, which restarts the silence timer, without
        // ever completing the block.
        if (wait_ != Wait::Read || readDone_ || !readFailure_.isEmpty())
            return;
        //: %1 is the device command that was sent, %2 a number of seconds.
        readFailure_ = tr("The device did not finish its answer to \"%1\" within %2 s.")
                           .arg(QString::fromLatin1(readCommand().trimmed()))
                           .arg(ProfileJob::kReadLimitMs / 1000);
        readQuiet_.stop();
        schedulePump();
    });

    connect(&session_, &DeviceSession::dataReceived, this, &ScriptEngine::dataArrived);
    connect(&session_, &DeviceSession::settingsReceived, this,
            [this](const protocol::DeviceSettings& settings, const protocol::SettingsDecode& d) {
                // A block that cannot be used is a failure only when the script is waiting for the
                // settings at this moment. A block asked for by someone else goes on to
                // takeRead(), which ignores it.
                if (readWaiting(Read::Settings) && !d.complete()) {
                    //: %1 says why.
                    readFailure_ = tr("The settings block could not be used: %1").arg(d.problem);
                    readFinished();
                    return;
                }
                // Collected in the order of kSettingsFields, which readStep() relies on to pair
                // the n-th value with the n-th name.
                QList<QByteArray> values;
                for (const protocol::SettingsField& field : protocol::kSettingsFields)
                    values.append(settings.*field.member);
                takeRead(Read::Settings, values);
            });
    connect(&session_, &DeviceSession::readingsReceived, this,
            [this](const QList<QByteArray>& fields) { takeRead(Read::Readings, fields); });
    connect(&session_, &DeviceSession::numbersReceived, this,
            [this](const QList<QByteArray>& slotItems) { takeRead(Read::Numbers, slotItems); });
    connect(&session_, &DeviceSession::commandDone, this, &ScriptEngine::commandDone);
    // A lost link can be told here and by the link's own closed signal below. fault() keeps the
    // first message it gets, so the order of these signals decides which text the script sees.
    connect(&session_, &DeviceSession::linkLost, this, [this](const QString& reason) {
        //: %1 says how: "The device hung up." and the like.
        fault(
            tr("The device went away: %1").arg(reason.isEmpty() ? tr("the link closed.") : reason));
    });
    connect(&session_.link(), &Link::closed, this,
            [this] { fault(tr("The link to the device was closed.")); });
}

ScriptEngine::~ScriptEngine() {
    if (state_)
        lua_close(state_);
}

void ScriptEngine::setUpLibraries() {
    lua_State* L = state_;
    luaL_openlibs(L);
    // The matching functions are put in the registry, out of the script's reach, before the script
    // can replace them. luaL_ref() takes the value off the stack, so the string table is on top
    // again for the second one.
    lua_getglobal(L, "string");
    lua_getfield(L, -1, "find");
    findRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_getfield(L, -1, "match");
    matchRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pop(L, 1);
    lua_newtable(L);
    handlersRef_ = luaL_ref(L, LUA_REGISTRYINDEX);

    // Nothing that starts a process or loads native code.
    lua_getglobal(L, "os");
    lua_pushnil(L);
    lua_setfield(L, -2, "execute");
    lua_pushcfunction(L, &ScriptApi::exit);
    lua_setfield(L, -2, "exit");
    lua_pop(L, 1);
    lua_getglobal(L, "io");
    lua_pushnil(L);
    lua_setfield(L, -2, "popen");
    lua_pop(L, 1);
    lua_getglobal(L, "package");
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "cpath");
    // Modules beside the script first.
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    // For a script in /s this puts "/s/?.lua;/s/?/init.lua;" in front of Lua's own path, and
    // require("m") looks for /s/m.lua first.
    lua_pushstring(L, (folder + "/?.lua;" + folder + "/?/init.lua;").constData());
    lua_getfield(L, -2, "path");
    lua_concat(L, 2);
    lua_setfield(L, -2, "path");
    lua_pop(L, 1);
    // Of the debug library, what reads the stack without changing anything: traceback.
    lua_getglobal(L, "debug");
    lua_createtable(L, 0, 1);
    lua_getfield(L, -2, "traceback");
    lua_setfield(L, -2, "traceback");
    lua_pushvalue(L, -1);
    lua_setglobal(L, "debug");
    // The global alone is not enough: require("debug") returns what the table of loaded modules
    // holds, which would still be the full library. The turn below puts the new table above that
    // one, where lua_setfield() expects the value.
    lua_getfield(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
    lua_rotate(L, -2, 1);
    lua_setfield(L, -2, "debug");
    lua_pop(L, 2);

    const luaL_Reg api[] = {
        {"send", &ScriptApi::send},         {"write", &ScriptApi::write},
        {"expect", &ScriptApi::expect},     {"sleep", &ScriptApi::sleep},
        {"settings", &ScriptApi::settings}, {"readings", &ScriptApi::readings},
        {"numbers", &ScriptApi::numbers},   {"set", &ScriptApi::set},
        {"apply", &ScriptApi::apply},       {"on", &ScriptApi::on},
        {"off", &ScriptApi::off},           {"print", &ScriptApi::print},
        {"exit", &ScriptApi::exit},         {nullptr, nullptr},
    };
    lua_pushglobaltable(L);
    luaL_setfuncs(L, api, 0);
    lua_pop(L, 1);

    // Loaded last, because it wraps functions that must exist already. The real ones are kept in
    // its local variables, and the check comes in as its argument, so the script sees the wrapped
    // versions. The length leaves out the terminating zero, which is not part of the text.
    luaL_loadbufferx(L, kPrelude, sizeof kPrelude - 1, "=velkortools", "t");
    lua_pushcfunction(L, &ScriptApi::check);
    lua_call(L, 1, 0);
}

bool ScriptEngine::start(const QString& path, const QStringList& args, QString* error) {
    if (state_) {
        *error = tr("A script is running.");
        return false;
    }
    // The file is read before a Lua state exists, so a failure here leaves the engine as it was,
    // ready for another start().
    const fileio::Read file = fileio::readRegularFile(path, kScriptSizeLimit);
    if (!file.bytes) {
        //: %1 is the script's path, %2 the reason.
        *error = tr("cannot read %1: %2").arg(path, file.error);
        return false;
    }
    path_ = path;
    state_ = lua_newstate(&ScriptApi::allocate, this);
    if (!state_) {
        *error = tr("There is not enough memory to run a script.");
        return false;
    }
    *static_cast<ScriptEngine**>(lua_getextraspace(state_)) = this;
    memory_ = 0;
    setUpLibraries();
    // Set on the main state before the body's thread is made: a new thread takes over the hook of
    // the thread that creates it, and so the body and the script's own coroutines are all under
    // the time limit.
    lua_sethook(state_, &ScriptApi::hook, LUA_MASKCOUNT, kHookCount);

    // The "@" tells Lua that the name is a file's, so messages begin with "path:line:" and not
    // with a quoted piece of the source.
    const QByteArray chunkName = "@" + path.toUtf8();
    memoryLimited_ = true;
    // Mode "t" takes source text only; precompiled chunks are refused. The memory limit is on for
    // the compiler's sake, and a failure leaves its message on the stack, which must be copied
    // before the state is closed.
    const int loaded = luaL_loadbufferx(state_, file.bytes->constData(), size_t(file.bytes->size()),
                                        chunkName.constData(), "t");
    memoryLimited_ = false;
    if (loaded != LUA_OK) {
        *error = QString::fromUtf8(lua_tostring(state_, -1));
        lua_close(state_);
        state_ = nullptr;
        return false;
    }
    // The thread is referenced in the registry, as Lua would otherwise collect it. luaL_ref()
    // takes it off the stack again, which leaves the loaded chunk on top to be moved to the body.
    body_ = lua_newthread(state_);
    bodyRef_ = luaL_ref(state_, LUA_REGISTRYINDEX);
    lua_xmove(state_, body_, 1);
    // The arguments: the chunk's "...", and the table arg with the script at 0.
    lua_createtable(state_, int(args.size()), 1);
    lua_pushstring(state_, path.toUtf8().constData());
    lua_rawseti(state_, -2, 0);
    // Each argument is used twice: one copy goes into the table arg, the other moves to the body's
    // stack. There the chunk already lies below, so the order is function, first argument, second
    // argument, as lua_resume() needs it.
    for (int i = 0; i < args.size(); ++i) {
        const QByteArray arg = args[i].toUtf8();
        lua_pushlstring(state_, arg.constData(), size_t(arg.size()));
        lua_pushvalue(state_, -1);
        lua_rawseti(state_, -3, i + 1);
        lua_xmove(state_, body_, 1);
    }
    lua_setglobal(state_, "arg");
    startArgs_ = int(args.size());

    // Nothing of the script runs yet: the queued pump() starts the body, so the caller has its
    // answer before the first output or the finished signal.
    wait_ = Wait::Start;
    stop_ = Stop::None;
    stopPlaced_ = false;
    stopMessage_.clear();
    fault_.clear();
    faultRaised_.clear();
    done_ = false;
    result_ = Result();
    input_.clear();
    partial_.clear();
    lines_.clear();
    handlerOrder_.clear();
    owed_.clear();
    refused_.clear();
    codeSent_.clear();
    promptUnanswered_ = false;
    if (!code_.isEmpty() || askCode_) {
        login_ = new DeviceLogin(session_, this);
        connect(login_, &DeviceLogin::codeWanted, this, &ScriptEngine::codeWanted);
    }
    clock_.start();
    started_.start();
    schedulePump();
    return true;
}

void ScriptEngine::stop() {
    if (!state_ || done_ || stop_ != Stop::None)
        return;
    // Only marks the end. A running script meets it at the next count hook or engine function that
    // checks it, a waiting one when pump() resumes it, and set() or apply() when the cancelled job
    // returns.
    stop_ = Stop::User;
    stopMessage_ = tr("Stopped by the user.").toUtf8();
    if (job_)
        job_->cancel();
    schedulePump();
}

bool ScriptEngine::takesPrompt() const {
    return state_ && promptTaken_ && promptLogSize_ == session_.received().size();
}

void ScriptEngine::fault(const QString& message) {
    // The first fault is kept: what follows from it, such as the link closing after a hang-up,
    // does not replace the real reason.
    if (!state_ || done_ || !fault_.isEmpty())
        return;
    fault_ = message;
    if (job_)
        job_->cancel();
    schedulePump();
}

void ScriptEngine::consumeInput(qsizetype end) {
    const bool all = end >= input_.size();
    input_.remove(0, end);
    // The whole of what came was matched, the login prompt at its end with it.
    if (all && protocol::promptTest(session_.received().bytes())) {
        promptTaken_ = true;
        promptLogSize_ = session_.received().size();
    }
}

void ScriptEngine::dataArrived(const QByteArray& bytes) {
    if (!state_ || done_)
        return;
    promptTaken_ = false;
    input_.append(bytes);
    // The newest bytes are kept and the oldest dropped, so a script that rarely calls expect()
    // cannot make the buffer grow without bound. Text dropped here can no longer be matched.
    if (input_.size() > kInputLimit)
        input_.remove(0, input_.size() - kInputLimit);
    ++dataSeq_;
    for (const char c : bytes) {
        // CR LF ends one line and not two. The flag is a member because the pair may be split over
        // two pieces of data: "ab\\r" and then "\\ncd\\r" give "ab" and "cd", with no empty line
        // between.
        if (c == '\n' && skipLf_) {
            skipLf_ = false;
            continue;
        }
        skipLf_ = c == '\r';
        if (protocol::isLineEndByte(c)) {
            lines_.append({partial_, false});
            partial_.clear();
            continue;
        }
        partial_.append(c);
        // A device that sends no line end would otherwise fill memory. A line this long reaches
        // the handlers in pieces, and a pattern across the cut does not match.
        if (partial_.size() >= kLineLimit) {
            lines_.append({partial_, false});
            partial_.clear();
        }
    }
    // The login prompt ends no line, and is one for the handlers: each prompt of a run of them,
    // after the text before them.
    if (partial_.size() >= kPrompt.size() && protocol::promptTest(session_.received().bytes())) {
        // Counts the dashes at the end and takes whole prompts from the right. For "Hi--------"
        // the run is 8, which makes 2 prompts with 2 bytes before them: the handlers get "Hi" and
        // then two prompts. With 6 dashes, one prompt is taken and two dashes stay with the text.
        qsizetype run = 0;
        while (run < partial_.size() && partial_.at(partial_.size() - run - 1) == '-')
            ++run;
        const qsizetype prompts = run / kPrompt.size();
        const qsizetype before = partial_.size() - prompts * kPrompt.size();
        if (before > 0)
            lines_.append({partial_.left(before), false});
        for (qsizetype i = 0; i < prompts; ++i)
            lines_.append({kPrompt, true});
        partial_.clear();
    }
    // Each piece of data starts the silence anew. The limit for the whole read is deliberately not
    // restarted, or a device that never stops sending would hold the script for good.
    if (wait_ == Wait::Read && readQuiet_.isActive())
        readQuiet_.start();
    if (codeDue_.isActive())
        codeDue_.start();
    schedulePump();
}

void ScriptEngine::schedulePump() {
    // Several causes in one turn of the event loop lead to a single run. The call is queued, so
    // Lua is never entered from inside a signal of the session, whose own work may be half done.
    if (pumpDue_ || !state_)
        return;
    pumpDue_ = true;
    QMetaObject::invokeMethod(this, &ScriptEngine::pump, Qt::QueuedConnection);
}

bool ScriptEngine::deadlinePassed() const {
    return deadline_ >= 0 && clock_.elapsed() >= deadline_;
}

bool ScriptEngine::bodyReady() const {
    if (wait_ == Wait::Start)
        return true;
    // None means that the body is running or has ended. Resuming it then would be an error, even
    // when the script is to be stopped, so this stands before the test for interruption.
    if (wait_ == Wait::None)
        return false;
    if (interrupted())
        return true;
    switch (wait_) {
        case Wait::Input:
            return dataSeq_ != waitSeq_ || deadlinePassed();
        case Wait::Sleep:
            return deadlinePassed();
        case Wait::Read:
            return readDone_ || !readFailure_.isEmpty();
        case Wait::Queue:
            // A closed session counts as ready here and below: the body is woken, and
            // checkDevice() in its step raises the failure instead of waiting for a queue that
            // will not move.
            return session_.pending() < kQueueLimit || !session_.isOpen();
        case Wait::Drain:
            return session_.pending() == 0 || !session_.isOpen();
        case Wait::Start:
        case Wait::None:
            break;
    }
    return false;
}

void ScriptEngine::pump() {
    pumpDue_ = false;
    // A job's event loop can deliver this call while Lua is still on the stack, and Lua must not
    // be entered a second time. Nothing is lost: the lines stay queued, and the outer loop looks
    // at them when Lua returns.
    if (!state_ || inLua_)
        return;
    while (!done_) {
        // Lines go before the body, one per turn, so handlers have seen all that arrived before
        // the body acts on it. Without handlers the lines are dropped, and one made later does not
        // get them.
        if (!lines_.isEmpty()) {
            const Line line = lines_.takeFirst();
            if (handlerOrder_.isEmpty())
                continue;
            lua_pushcfunction(state_, &ScriptApi::dispatchLine);
            lua_pushlstring(state_, line.text.constData(), size_t(line.text.size()));
            lua_pushboolean(state_, line.prompt);
            callProtected(2);
            continue;
        }
        if (bodyReady()) {
            resumeBody();
            continue;
        }
        break;
    }
    if (done_)
        finish();
    else
        armTimer();
}

void ScriptEngine::beginSlice() {
    inLua_ = true;
    // The limit holds only while the script runs. Outside a slice the engine pushes values without
    // a protected call around it, and there nothing could catch a refused allocation.
    memoryLimited_ = true;
    sliceStart_ = clock_.elapsed();
    sliceIdle_ = 0;
    lastBusyCall_ = sliceStart_;
}

void ScriptEngine::endSlice() {
    inLua_ = false;
    memoryLimited_ = false;
}

void ScriptEngine::resumeBody() {
    // Only the first resume hands over values, the script's arguments. Later ones pass none, and
    // the continuation takes what it needs from the members.
    const int args = wait_ == Wait::Start ? startArgs_ : 0;
    // Cleared before the body runs, so that a function that waits can set it anew and a body that
    // ends leaves it at None.
    wait_ = Wait::None;
    yielded_ = false;
    int results = 0;
    beginSlice();
    const int status = lua_resume(body_, state_, args, &results);
    endSlice();
    if (status == LUA_YIELD) {
        lua_pop(body_, results);
        if (yielded_)
            return;
        // coroutine.yield in the body itself: there is nobody to resume it.
        lua_pushstring(
            body_,
            tr("coroutine.yield outside a coroutine of the script's own").toUtf8().constData());
        // Lua's status was a yield, not an error, so one is passed by hand. ended() reads the
        // message from the top of the body's stack, where it has just been put.
        ended(LUA_ERRRUN, body_);
        return;
    }
    ended(status, body_);
}

bool ScriptEngine::callProtected(int args) {
    beginSlice();
    const int status = lua_pcall(state_, args, 0, 0);
    endSlice();
    if (status == LUA_OK)
        return true;
    ended(status, state_);
    return false;
}

void ScriptEngine::ended(int status, lua_State* thread) {
    done_ = true;
    QString message;
    if (status != LUA_OK) {
        // Null when the script raised something that is neither text nor a number, such as a
        // table; the message then names its kind.
        const char* text = lua_tostring(thread, -1);
        message = text ? QString::fromUtf8(text)
                       //: What the script raised is not a text; %1 is its kind (table ...).
                       : tr("(the error is a %1 value)")
                             .arg(QString::fromLatin1(luaL_typename(thread, -1)));
        if (text && faultRaised_ == text)
            result_.end = End::DeviceFault;
        else
            result_.end = End::Failed;
        if (status == LUA_ERRMEM)
            //: %1 is an amount of memory, "256 MiB".
            message = tr("%1: the script took more than %2 of memory and was stopped.")
                          .arg(path_)
                          .arg(QStringLiteral("%1 MiB").arg(kMemoryLimit >> 20));
        lua_pop(thread, 1);
    }
    // A stop outweighs the status: even a script that returned normally after it is reported as
    // stopped. After exit(3) the result is Exited with 3 and no message, though Lua reported an
    // error.
    switch (stop_) {
        case Stop::Exit:
            result_.end = End::Exited;
            result_.exitCode = exitCode_;
            return;
        case Stop::User:
            result_.end = End::Stopped;
            result_.message = QString::fromUtf8(stopMessage_);
            return;
        case Stop::Limit:
            result_.end = End::Failed;
            result_.message = QString::fromUtf8(stopMessage_);
            return;
        case Stop::None:
            break;
    }
    if (status == LUA_OK)
        result_.end = End::Finished;
    result_.message = message;
}

void ScriptEngine::finish() {
    timer_.stop();
    readQuiet_.stop();
    readLimit_.stop();
    codeDue_.stop();
    // Closing the state runs the script's remaining finalizers, so it happens here, outside any
    // Lua call, and not in ended().
    lua_close(state_);
    state_ = nullptr;
    body_ = nullptr;
    wait_ = Wait::None;
    delete login_;
    login_ = nullptr;
    lines_.clear();
    input_.clear();
    // Sent last, when state_ is null and the buffers are empty, so a receiver may start the next
    // script from this signal.
    emit finished(result_);
}

void ScriptEngine::armTimer() {
    // At most a day is set, 86,400,000 ms, which fits an int where a longer wait might not. When
    // the timer fires early, pump() finds the deadline still ahead and sets it again.
    if ((wait_ == Wait::Input || wait_ == Wait::Sleep) && deadline_ >= 0 && !interrupted())
        timer_.start(int(std::clamp<qint64>(deadline_ - clock_.elapsed(), 0, 24 * 3600 * 1000)));
    else
        timer_.stop();
}

void ScriptEngine::hookTick(lua_State* L) {
    if (stop_ != Stop::None) {
        ScriptApi::raiseStop(L, this, 0);
        return;
    }
    // The limit is on time without waiting, counted from the start of the slice. Time spent in
    // busyCall_ is taken off: in a slice begun at 1000 with 200 ms of such calls, a tick at 5200
    // counts 4000 ms against the script.
    const qint64 now = clock_.elapsed();
    if (busyCall_ && now - lastBusyCall_ >= kBusyCallMs) {
        busyCall_();
        lastBusyCall_ = clock_.elapsed();
        sliceIdle_ += lastBusyCall_ - now;
        // The call may have led to stop(), so the state is looked at again instead of letting the
        // script run to the next tick.
        if (stop_ != Stop::None) {
            ScriptApi::raiseStop(L, this, 0);
            return;
        }
    }
    if (now - sliceStart_ - sliceIdle_ >= kRunLimitMs) {
        stop_ = Stop::Limit;
        //: %1 is a number of seconds.
        stopMessage_ = tr("the script ran for %1 s without waiting on the device, and was stopped")
                           .arg(kRunLimitMs / 1000)
                           .toUtf8();
        ScriptApi::raiseStop(L, this, 0);
    }
}

// The reads.

bool ScriptEngine::readWaiting(Read kind) const {
    return state_ && wait_ == Wait::Read && read_ == kind && !readDone_ && readFailure_.isEmpty();
}

QByteArray ScriptEngine::readCommand() const {
    switch (read_) {
        case Read::Settings:
            return protocol::commandLine("setread");
        case Read::Readings:
            return protocol::commandLine("inpread");
        case Read::Numbers:
            break;
    }
    return protocol::commandLine("numread=1");
}

void ScriptEngine::startRead(Read kind) {
    read_ = kind;
    readDone_ = false;
    // Only readQuiet() raises this, once at most. The previous read's failure and fields are
    // cleared here, or bodyReady() would take them for this one's.
    readTries_ = 1;
    readFailure_.clear();
    readFields_.clear();
    queueLine(readCommand());
    readQuiet_.start();
    readLimit_.start();
}

void ScriptEngine::takeRead(Read kind, const QList<QByteArray>& items) {
    if (!readWaiting(kind))
        return;
    readFields_.clear();
    for (const QByteArray& item : items)
        readFields_.append(shownValue(item));
    readFinished();
}

void ScriptEngine::readFinished() {
    readDone_ = true;
    readQuiet_.stop();
    readLimit_.stop();
    schedulePump();
}

void ScriptEngine::readQuiet() {
    if (wait_ != Wait::Read || readDone_ || !readFailure_.isEmpty())
        return;
    // A silent device is asked once more: 4 s of silence, the command again, another 4 s, then the
    // failure. The limit of 30 s runs on from the first try. A closed session is not asked again.
    if (readTries_ < 2 && session_.isOpen()) {
        ++readTries_;
        queueLine(readCommand());
        readQuiet_.start();
        return;
    }
    //: %1 is the device command sent, %2 a number of seconds.
    readFailure_ = tr("The device did not answer \"%1\" (asked twice; it was silent for %2 s "
                      "each time).")
                       .arg(QString::fromLatin1(readCommand().trimmed()))
                       .arg(ProfileJob::kReadMs / 1000);
    if (promptUnanswered_ && !loginHint_.isEmpty())
        readFailure_ += QLatin1Char(' ') + loginHint_;
    readLimit_.stop();
    schedulePump();
}

// The login and the lines for the device.

void ScriptEngine::queueLine(const QByteArray& line) {
    emit sending();
    if (login_) {
        login_->otherLineSent();
        // With a login, every line is remembered until it is answered, since a device that wants
        // the code answers with its prompt and does not carry the command out. Without one,
        // nothing could send the lines again, and no list is kept.
        owed_.append(line);
    }
    session_.send(line);
}

void ScriptEngine::codeWanted() {
    // During set() or apply() the job does its own login, and a prompt the script has taken is the
    // script's to answer; sending the code as well would answer it twice.
    if (!state_ || done_ || job_ || takesPrompt())
        return;
    if (login_->codeRefused()) {
        fault(tr("The device did not accept the code."));
        return;
    }
    if (code_.isEmpty() && askCode_) {
        // The source is asked once for the script's whole run, and then dropped, even if the
        // answer was empty. An empty answer leaves the prompt open, which readQuiet() mentions in
        // its failure.
        code_ = askCode_();
        askCode_ = nullptr;
    }
    if (code_.isEmpty()) {
        promptUnanswered_ = true;
        return;
    }
    // Every command sent before the login gets a prompt of its own, and the device may have
    // greeted with one too: the code goes once the line has been quiet, so that a prompt after
    // it is its refusal.
    codeDue_.start();
}

void ScriptEngine::sendCode() {
    // Everything is checked again, because the quiet time lay in between: the script may have
    // taken the prompt, a job may have started, or the device may have sent something else.
    if (!state_ || done_ || job_ || takesPrompt() || !session_.isOpen() ||
        !protocol::promptTest(session_.received().bytes()))
        return;
    const QByteArray inFlight =
        session_.pending() > 0 && !owed_.isEmpty() ? owed_.first() : QByteArray();
    const QByteArray line = login_->codeLine(code_);
    // What waited in the queue was dropped, and what is out is answered with a prompt: all of it
    // goes again once logged in.
    refused_ += owed_;
    owed_.clear();
    // Say A is out and B queued: both go to refused_, and A alone stays in owed_, as its answer is
    // still to come. If that is a prompt, A stays in refused_ to be sent again; if it is a real
    // answer, commandDone() takes A out, so it is not carried out twice.
    inFlightRefused_ = !inFlight.isNull();
    if (inFlightRefused_)
        owed_.append(inFlight);
    codeSent_ = line;
    // Sent past queueLine() so that the code is not in owed_ and is not repeated with the
    // commands. codeSent_ lets commandDone() know its answer.
    session_.send(line);
    login_->codeSent(true);
}

void ScriptEngine::commandDone(const QByteArray& line, const QByteArray& answer) {
    if (login_) {
        // Others use the session too; a line that is not the oldest one owed is not the script's
        // and is left alone.
        if (!owed_.isEmpty() && owed_.first() == line) {
            owed_.removeFirst();
            const bool prompt = answer == "----";
            if (inFlightRefused_) {
                inFlightRefused_ = false;
                if (!prompt)
                    refused_.removeOne(line);  // it was answered after all
            } else if (prompt) {
                refused_.append(line);
            }
        }
        if (!codeSent_.isEmpty() && line == codeSent_) {
            codeSent_.clear();
            // Another prompt means the code was refused: the lines stay in refused_, and login_
            // brings the matter to codeWanted(). Any other answer counts as logged in.
            if (answer != "----") {
                promptUnanswered_ = false;
                // The list is emptied before the lines go out, so one that meets a prompt again is
                // gathered afresh. Each is entered in owed_ once more, as on its first sending.
                const QList<QByteArray> again = std::exchange(refused_, {});
                for (const QByteArray& l : again) {
                    owed_.append(l);
                    session_.send(l);
                }
            }
        }
    }
    if (wait_ == Wait::Queue || wait_ == Wait::Drain)
        schedulePump();
}

// set() and apply(): the profile flow over a job that turns the event loop.

void ScriptEngine::configureJob(ProfileJob& job) {
    if (!code_.isEmpty())
        job.setCodeLine(protocol::commandLine(code_));
    else if (askCode_)
        job.setCodeSource([this] {
            // The answer is kept in code_ and the source dropped, so the user is asked once,
            // whether a job or the engine met the first prompt.
            code_ = askCode_();
            askCode_ = nullptr;
            return code_.isEmpty() ? QByteArray() : protocol::commandLine(code_);
        });
    if (!loginHint_.isEmpty())
        job.setLoginHint(loginHint_);
}

void ScriptEngine::jobEnded(const ProfileJob& job) {
    // The job lives on the stack of runSet() or runApply(), and stop() and fault() reach it
    // through this pointer. Each return after job_ is set must therefore come through here first.
    job_ = nullptr;
    // When a stop or a fault ended the job, the failure stays empty, as checkGoing() raises the
    // real reason.
    if (stop_ == Stop::None && fault_.isEmpty() && !job.cancelled())
        jobFailure_ = job.why();
    // The job waited on the device: the script's time starts again.
    sliceStart_ = clock_.elapsed();
    sliceIdle_ = 0;
}

// Returns true when the device holds the value. False has two meanings that set() tells apart: a
// refusal leaves its text in errorText_, while a job that broke off leaves it in jobFailure_.
bool ScriptEngine::runSet(int field, const QByteArray& value) {
    const protocol::SettingsField& f = protocol::kSettingsFields[size_t(field)];
    const QString name = QString::fromLatin1(f.name);
    auto refuse = [this](const QString& why) {
        errorText_ = why.toUtf8();
        return false;
    };
    if (f.kind == protocol::ApplyKind::ReadOnly)
        //: %1 is a settings field's name (VERSION).
        return refuse(tr("%1 is read only: no command of the tool sets it.").arg(name));
    // A profile with this one setting in it and nothing else, so the comparison with the device
    // gives rows for this setting only. It is validated before the device is asked anything.
    protocol::Profile wanted;
    if (field == protocol::kGprsField) {
        const QList<QByteArray> parts = protocol::splitGprs(value);
        if (parts.size() != 3)
            //: The form stays as it is; APN, USER and PASSWORD stand for the three parts.
            return refuse(
                tr("GPRSAPN is given as the device stores it: "
                   "\"APN\",\"USER\",\"PASSWORD\"."));
        wanted.gprs = protocol::GprsSetting{parts[0], parts[1], parts[2]};
    } else {
        wanted.settings[size_t(field)] = value;
    }
    if (const QStringList problems = protocol::validateProfile(wanted); !problems.isEmpty())
        return refuse(problems.join(QLatin1Char(' ')));

    ProfileJob job(session_, session_.link().path());
    configureJob(job);
    job_ = &job;
    const std::optional<protocol::DeviceProfile> device = job.readDevice(ApplyFlow::toolVersion());
    if (!device) {
        jobEnded(job);
        return false;
    }
    ApplyFlow flow(origin_);
    flow.setProfile(wanted, QString());
    flow.setDevice(device->profile);
    const QList<protocol::CompareRow> rows = flow.rowsToApply();
    if (rows.isEmpty()) {
        jobEnded(job);
        return true;  // the device holds it already
    }
    const protocol::ApplyPlan plan = flow.plan(rows);
    if (!plan.problems.isEmpty()) {
        jobEnded(job);
        return refuse(plan.problems.join(QLatin1Char(' ')));
    }
    // All lines are measured before the first goes out, so a line that is too long cannot leave
    // the setting half sent.
    for (const QByteArray& line : plan.lines) {
        const protocol::FieldRoom room = protocol::fieldRoom(line);
        if (!room.fits()) {
            jobEnded(job);
            return refuse(room.message());
        }
    }
    QByteArray refusal;
    // The outcome of the flow tells what the device holds afterwards, not what it said. The first
    // answer starting with "ERROR" to a line of this plan is caught here for the message.
    const QMetaObject::Connection answers = connect(
        &session_, &DeviceSession::commandDone, this,
        [&](const QByteArray& line, const QByteArray& answer) {
            if (plan.lines.contains(line) && answer.startsWith("ERROR") && refusal.isEmpty())
                refusal = answer;
        });
    emit sending();
    const ApplyFlow::Outcome outcome = flow.apply(job, rows, plan);
    // The lambda holds references to local variables, so the connection must end before this
    // function returns.
    disconnect(answers);
    jobEnded(job);
    if (!outcome.readBack)
        return false;
    // The device's own words come before the comparison of values, as they say why the value was
    // not taken.
    if (!refusal.isEmpty())
        //: %1 is the device's answer as it sent it.
        return refuse(tr("refused: %1").arg(QString::fromUtf8(refusal)));
    if (outcome.confirmed)
        return true;
    QStringList kept;
    for (const protocol::ApplyCheck& check : outcome.checks)
        if (!check.confirmed)
            //: %1 is a field, %2 the value the device holds now.
            kept.append(
                tr("%1 holds %2")
                    .arg(check.row.field, protocol::shownValue(check.now, check.row.secret)));
    //: %1 lists the fields and what they hold ("NAME holds \"Tank\"").
    return refuse(tr("kept different: %1").arg(kept.join(QStringLiteral(", "))));
}

void ScriptEngine::runApply(const QString& path) {
    report_ = ApplyReport();
    const protocol::ProfileLoad load = loadProfile(path);
    if (!load.profile) {
        report_.error = load.message(path);
        return;
    }
    ProfileJob job(session_, session_.link().path());
    configureJob(job);
    job_ = &job;
    const std::optional<protocol::DeviceProfile> before = job.readDevice(ApplyFlow::toolVersion());
    // The report stays empty here: apply() raises the job's failure, or the stop or fault behind
    // it, before the report is looked at.
    if (!before) {
        jobEnded(job);
        return;
    }
    ApplyFlow flow(origin_);
    flow.setProfile(*load.profile, path);
    flow.setDevice(before->profile);
    const QList<protocol::CompareRow> applied = flow.rowsToApply();
    const protocol::ApplyPlan plan = flow.plan(applied);
    report_.problems = plan.problems;
    report_.planned = int(plan.lines.size());
    // With nothing to send, the report is good only if nothing stood in the way: a device that
    // already matches gives ok, a plan of problems alone does not. With lines to send, problems do
    // not hold them back, and both are reported.
    if (plan.lines.isEmpty()) {
        jobEnded(job);
        report_.ok = plan.problems.isEmpty();
        return;
    }
    emit sending();
    const ApplyFlow::Outcome outcome = flow.apply(job, applied, plan);
    jobEnded(job);
    report_.sent = outcome.sent;
    report_.answered = outcome.answered;
    report_.ok = outcome.confirmed;
    report_.error = outcome.why;
    for (const protocol::ApplyCheck& check : outcome.checks)
        report_.fields.append(
            {check.row.field, check.confirmed, check.now, check.row.profile, check.row.secret});
    // Written also when the link broke during the sending, because apply() raises the failure only
    // after this function returns. What was sent is then on record though the script gets no
    // report.
    const QString why = flow.audit(outcome, session_.link().path(), auditlog::path());
    if (why.isEmpty())
        report_.audit = auditlog::path();
    else
        report_.auditError = why;
}
