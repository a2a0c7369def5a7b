-- Answers the device's login prompt with the code kept in a file, for as long as it runs: a
-- device that restarts, or asks again, is logged in without anyone typing the code.
--
--   velkortools --port /dev/ttyACM0 --script login-from-file.lua -- CODE_FILE [SECONDS]
--
-- The code is the first line of CODE_FILE; keep the file its owner's only (chmod 600). Runs for
-- SECONDS, or until stopped (Tools > Stop Script, or Ctrl+C) when not given. The command line's
-- own --code-file does the same for the script it runs; this shows a script that answers
-- itself, as in the window.

local path = arg[1]
if not path then
  print("usage: login-from-file.lua CODE_FILE [SECONDS]")
  exit(2)
end
local file, why = io.open(path)
if not file then
  print(why)
  exit(2)
end
local code = (file:read("l") or ""):gsub("\r$", "")
file:close()
if code == "" then
  print(path .. ": the first line holds no code")
  exit(2)
end

-- A wrong code brings the prompt back at once: after three answers within ten seconds the
-- script gives up rather than keep sending it.
local answered, recent = 0, {}
on("^%-%-%-%-$", function()
  local now = os.time()
  while recent[1] and now - recent[1] > 10 do table.remove(recent, 1) end
  if #recent >= 3 then
    print("the device keeps asking for the code: is the code in " .. path .. " right?")
    exit(3)
  end
  recent[#recent + 1] = now
  send(code)
  answered = answered + 1
  print("answered the login prompt")
end)

-- A device that wants its code answers the first command with the prompt.
send("version")
local seconds = tonumber(arg[2])
if seconds then
  sleep(seconds * 1000)
else
  while true do sleep(60000) end
end
print(("%d prompt(s) answered"):format(answered))
