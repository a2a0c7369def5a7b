-- A soak test of the outputs: switches each output on and off a number of times and counts the
-- device's answers, then reads the outputs back.
--
--   velkortools --port /dev/ttyACM0 --script soak-outputs.lua -- [TIMES] [PAUSE_MS]
--
-- TIMES is how often each output is switched on and off (10 when not given), PAUSE_MS the pause
-- after each switch (0). Every output is left off. The exit status is 0 when every command was
-- answered with OK and every output reads back off, 1 otherwise.

local times = math.tointeger(tonumber(arg[1] or "10"))
local pause = tonumber(arg[2] or "0")
if not times or times < 1 then
  print("TIMES must be a whole number from 1")
  exit(2)
end

-- Every answer of the device, counted as it comes, whatever the script is doing.
local ok, errors = {}, 0
on("^OK (o[nf]+)=(%d)", function(word, output)
  local key = word .. output
  ok[key] = (ok[key] or 0) + 1
end)
on("^ERROR", function() errors = errors + 1 end)

local missing = 0
for output = 0, 4 do
  for _ = 1, times do
    for _, word in ipairs({ "on", "off" }) do
      send(("%s=%d"):format(word, output))
      if not expect(("OK %s=%d\r?\n"):format(word, output), 3000) then
        missing = missing + 1
      end
      if pause > 0 then sleep(pause) end
    end
  end
end

local r = readings()
local left = 0
print("output  on  off  state")
for output = 0, 4 do
  local state = r["OUT" .. output]
  if state ~= "0" then left = left + 1 end
  print(("OUT%d   %3d  %3d  %s"):format(output, ok["on" .. output] or 0, ok["off" .. output] or 0, state))
end
print(("%d commands, %d not answered in time, %d errors, %d output(s) not off"):format(
  10 * times, missing, errors, left))
exit((missing == 0 and errors == 0 and left == 0) and 0 or 1)
