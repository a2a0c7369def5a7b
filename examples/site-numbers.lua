-- Sets the phone numbers of a site from a CSV file, then reads the number list back and says
-- which slots hold what the file gives.
--
--   velkortools --port /dev/ttyACM0 --script site-numbers.lua -- numbers.csv [COUNT]
--
-- Each line of the file is "SLOT,NUMBER": a slot from 1 and the number for it; an empty number
-- empties the slot. Blank lines, lines starting with # and a first line that is a header
-- ("slot,number") are skipped. COUNT, when given, is how many numbers receive SMS (ACNUMBER).
-- The exit status is 0 when the device holds every number, 1 when it does not, 2 for a file
-- that cannot be read.

local path, count = arg[1], arg[2]
if not path then
  print("usage: site-numbers.lua NUMBERS.CSV [COUNT]")
  exit(2)
end
local file, why = io.open(path)
if not file then
  print(why)
  exit(2)
end

local wanted, order = {}, {}
local n = 0
for line in file:lines() do
  n = n + 1
  line = line:gsub("\r$", "")
  local slot, number = line:match("^%s*([^,]-)%s*,%s*(.-)%s*$")
  if line:match("^%s*$") or line:match("^%s*#") then
    -- nothing to do
  elseif not slot then
    print(("%s:%d: expected SLOT,NUMBER"):format(path, n))
    exit(2)
  elseif tonumber(slot) then
    slot = math.tointeger(tonumber(slot))
    if not slot or slot < 1 then
      print(("%s:%d: the slot must be a whole number from 1"):format(path, n))
      exit(2)
    end
    if wanted[slot] == nil then order[#order + 1] = slot end
    wanted[slot] = number
  elseif n > 1 then
    print(("%s:%d: %q is not a slot"):format(path, n, slot))
    exit(2)
  end
end
file:close()
table.sort(order)

-- The device answers each command with a line: count the refusals as they come.
local refused = 0
local h = on("^ERROR", function() refused = refused + 1 end)
for _, slot in ipairs(order) do
  local ok, reason = send(("number=%d:%s"):format(slot, wanted[slot]))
  if not ok then print(("slot %d: %s"):format(slot, reason)) end
end
if count then
  local ok, reason = set("ACNUMBER", count)
  print(ok and ("ACNUMBER is " .. count) or ("ACNUMBER: " .. reason))
end
local held = numbers()
off(h)
local differ = 0
for _, slot in ipairs(order) do
  if held[slot] == wanted[slot] then
    print(("slot %d: %s"):format(slot, wanted[slot]))
  else
    differ = differ + 1
    print(("slot %d: the device holds %q, not %q"):format(slot, held[slot] or "(no slot)", wanted[slot]))
  end
end
print(("%d of %d numbers set, %d refused"):format(#order - differ, #order, refused))
exit(differ == 0 and 0 or 1)
