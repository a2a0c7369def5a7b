#!/usr/bin/env bash
# The Ansible collection of contrib/ansible against real simulators: two sites on this machine
# (connection local), each a gateway with two devices, one of them behind a real ser2net, one
# code taken from a file and one given as a value. The collection's own example playbooks: check
# mode reports what would change and sends nothing, diff mode shows the fields, an apply changes
# every device and the next run changes none, the facts name the devices as the profiles do, a
# wrong port fails with the program's message, and no secret of the profiles nor the code shows
# in Ansible's output or log.
# Usage: ansible_check.sh VELKORTOOLS VELKOR_SIM COLLECTION
set -uo pipefail
tools=$1 sim=$2 collection=$(cd "$3" && pwd)
tmp=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The program as the target host has it installed; Ansible's and the program's files in the
# test's own folders.
mkdir -p "$tmp/bin" "$tmp/home" "$tmp/data" "$tmp/collections/ansible_collections/velkor"
ln -s "$(cd "$(dirname "$tools")" && pwd)/$(basename "$tools")" "$tmp/bin/velkortools"
ln -s "$(cd "$collection" && pwd)" "$tmp/collections/ansible_collections/velkor/devices"
export PATH="$tmp/bin:$PATH" HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/home"
export ANSIBLE_HOME="$tmp/ansible" ANSIBLE_LOCAL_TEMP="$tmp/ansible/tmp"
export ANSIBLE_REMOTE_TEMP="$tmp/ansible/remote" ANSIBLE_COLLECTIONS_PATH="$tmp/collections"
export ANSIBLE_LOG_PATH="$tmp/ansible.log" ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0
export ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3 ANSIBLE_HOST_KEY_CHECKING=0 QT_QPA_PLATFORM=offscreen

# The secrets: the code one device asks for, and the PIN and GPRS password the profiles set.
code=Zq9k pin=8093 password=hunter2xyz
printf '%s\n' "$code" >"$tmp/code"
chmod 600 "$tmp/code"

# wait_for CONDITION...: up to 20 s.
wait_for() {
    local i
    for ((i = 0; i < 400; ++i)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# Four simulators; north-2 and south-1 ask for a code (north-2's from a code file, south-1's
# given as a value).
names=(north-1 north-2 south-1 south-2)
for i in 0 1 2 3; do
    args=(--link "$tmp/${names[i]}" --seed $((i + 1)))
    [ "$i" = 1 ] || [ "$i" = 2 ] && args+=(--code "$code")
    "$sim" "${args[@]}" >"$tmp/sim-$i.out" 2>&1 &
    pids+=($!)
done
for i in 0 1 2 3; do
    wait_for test -e "$tmp/${names[i]}" || { fail "simulator ${names[i]} did not start"; exit 1; }
done

# south-2 behind ser2net, as raw TCP; the ports are reached as the gateway reaches them.
ports=("$tmp/north-1" "$tmp/north-2" "$tmp/south-1" "$tmp/south-2")
if command -v ser2net >/dev/null || [ -x /usr/sbin/ser2net ]; then
    ser2net=$(command -v ser2net || echo /usr/sbin/ser2net)
    tcp=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    cat >"$tmp/ser2net.yaml" <<EOF
connection: &south2
  accepter: tcp,127.0.0.1,$tcp
  connector: serialdev,$(readlink -f "$tmp/south-2"),115200n81,local
  options:
    chardelay: false
EOF
    "$ser2net" -n -d -u -c "$tmp/ser2net.yaml" -P "$tmp/ser2net.pid" >"$tmp/ser2net.log" 2>&1 &
    pids+=($!)
    listening() { python3 -c "import socket; socket.create_connection(('127.0.0.1', $tcp), 1).close()" 2>/dev/null; }
    wait_for listening || { fail "ser2net did not listen: $(cat "$tmp/ser2net.log")"; exit 1; }
    ports[3]="tcp://127.0.0.1:$tcp"
else
    echo "ser2net is not installed: south-2 is local"
fi

# Each device's profile: what it holds, with a name of its own, a PIN and a GPRS password.
for i in 0 1 2 3; do
    extra=()
    [ "$i" = 1 ] || [ "$i" = 2 ] && extra=(--code-file "$tmp/code")
    velkortools --port "${ports[i]}" "${extra[@]}" --read-config "$tmp/read-$i.json" 2>"$tmp/read-$i.err" ||
        { fail "reading ${names[i]}: $(cat "$tmp/read-$i.err")"; exit 1; }
    python3 - "$tmp/read-$i.json" "$tmp/profile-$i.json" "Pump ${names[i]}" "$pin" "$password" <<'EOF'
import json, sys
p = json.load(open(sys.argv[1]))
p["settings"]["NAME"] = sys.argv[3]
p["settings"]["PIN"] = sys.argv[4]
p["settings"]["GPRSAPN"] = {"apn": "iot.ex", "user": "u", "password": sys.argv[5]}
json.dump(p, open(sys.argv[2], "w"), indent=1)
EOF
done

device() { # device I: one entry of velkor_devices
    local i=$1
    printf '      - port: "%s"\n        profile: "%s"\n' "${ports[i]}" "$tmp/profile-$i.json"
    [ "$i" = 1 ] && printf '        code_file: "%s"\n' "$tmp/code"
}
{
    echo "velkor_gateways:"
    echo "  hosts:"
    echo "    site-north:"
    echo "      ansible_connection: local"
    echo "      velkor_devices:"
    device 0
    device 1
    echo "    site-south:"
    echo "      ansible_connection: local"
    echo "      velkor_codes:"
    echo "        \"${ports[2]}\": $code"
    echo "      velkor_devices:"
    device 2
    device 3
} >"$tmp/inventory.yml"

# The example playbook, then what the run must have reported for every device of every site.
cat >"$tmp/expect.yml" <<EOF
- import_playbook: $collection/examples/site.yml
- name: What the run reported
  hosts: velkor_gateways
  gather_facts: false
  tasks:
    - name: Every device
      ansible.builtin.assert:
        that:
          - velkor_results.results | length == velkor_devices | length
          - velkor_results.results | map(attribute='changed') | unique == [expect_changed | bool]
          - velkor_results.results | map(attribute='failed') | unique == [false]
          - (velkor_results.results | map(attribute='sent') | max) == (expect_sent | int)
EOF
cat >>"$tmp/expect.yml" <<'EOF'
    - name: The fields that differ, in diff mode
      when: ansible_diff_mode
      ansible.builtin.assert:
        that:
          - item.diff.before is search('NAME: Velkor')
          - item.diff.after is search('NAME: Pump ')
          - item.diff.after is search('PIN: \(secret\)')
      loop: "{{ velkor_results.results }}"
      loop_control:
        label: "{{ item.item.port }}"
EOF

# playbook NAME ARGS...: runs ansible-playbook, output in $tmp/NAME.out, status in $tmp/NAME.rc.
playbook() {
    local name=$1
    shift
    timeout -k 5 50 ansible-playbook -v -i "$tmp/inventory.yml" "$@" >"$tmp/$name.out" 2>&1
    echo $? >"$tmp/$name.rc"
    cat "$tmp/$name.out" >>"$tmp/all.out"
}
# compare_all: how many devices differ from their profiles, by the program itself.
differing() {
    local i n=0
    for i in 0 1 2 3; do
        VELKOR_CODE=$code velkortools --port "${ports[i]}" --compare "$tmp/profile-$i.json" >/dev/null 2>&1
        [ $? = 3 ] && n=$((n + 1))
    done
    echo "$n"
}

# Check mode with diff: every device would change; nothing is sent.
playbook check "$tmp/expect.yml" --check --diff -e expect_changed=true -e expect_sent=0
[ "$(cat "$tmp/check.rc")" = 0 ] || fail "check mode: status $(cat "$tmp/check.rc"): $(tail -30 "$tmp/check.out")"
[ "$(differing)" = 4 ] || fail "check mode changed a device"
[ -e "$tmp/data/velkortools/audit.jsonl" ] && fail "check mode added to the audit log"

# The apply: every device changes, and the program confirms it.
playbook apply "$tmp/expect.yml" -e expect_changed=true -e expect_sent=3
[ "$(cat "$tmp/apply.rc")" = 0 ] || fail "apply: status $(cat "$tmp/apply.rc"): $(tail -30 "$tmp/apply.out")"
[ "$(differing)" = 0 ] || fail "after the apply $(differing) device(s) still differ"
grep -q 'changed=1 .*failed=0' "$tmp/apply.out" || fail "apply: the recap shows no change"

# The same again: nothing to change (ok, not changed).
playbook again "$tmp/expect.yml" --diff -e expect_changed=false -e expect_sent=0
[ "$(cat "$tmp/again.rc")" = 0 ] || fail "second apply: status $(cat "$tmp/again.rc"): $(tail -30 "$tmp/again.out")"
grep -qE 'site-north +: ok=[0-9]+ +changed=0 +unreachable=0 +failed=0' "$tmp/again.out" ||
    fail "second apply is not unchanged: $(grep -A3 'PLAY RECAP' "$tmp/again.out")"

# The facts: each device under the name its profile gave it, without secrets.
playbook facts "$collection/examples/facts.yml"
[ "$(cat "$tmp/facts.rc")" = 0 ] || fail "facts: status $(cat "$tmp/facts.rc"): $(tail -30 "$tmp/facts.out")"
for i in 0 1 2 3; do
    grep -q "\"${ports[i]}: Pump ${names[i]}, Velkor GSM IO" "$tmp/facts.out" ||
        fail "facts do not name ${names[i]}: $(grep -A2 'What each device' "$tmp/facts.out")"
done

# A wrong port: that device fails with the program's reason, the others are done.
sed "s|$tmp/north-1|$tmp/no-such-port|" "$tmp/inventory.yml" >"$tmp/wrong.yml"
playbook wrong -i "$tmp/wrong.yml" "$collection/examples/site.yml"
[ "$(cat "$tmp/wrong.rc")" = 2 ] || fail "wrong port: status $(cat "$tmp/wrong.rc"), not 2"
grep -q "failed: \[site-north\] (item=$tmp/no-such-port).*Could not open device $tmp/no-such-port" "$tmp/wrong.out" ||
    fail "wrong port: not the program's message: $(grep -i -m3 'fail' "$tmp/wrong.out")"
grep -qE 'site-south +: ok=1 +changed=0 +unreachable=0 +failed=0' "$tmp/wrong.out" ||
    fail "wrong port: the other site was not done: $(grep -A3 'PLAY RECAP' "$tmp/wrong.out")"

# No secret anywhere in what Ansible showed or logged.
# (The PIN is digits: as a word of its own, and not the "p=PID" of the log's lines.)
for secret in "$code" "$pin" "$password"; do
    grep -qwE -- "(^|[^=])$secret" "$tmp/all.out" "$tmp/ansible.log" &&
        fail "a secret shows: $(grep -hwE -m2 -- "(^|[^=])$secret" "$tmp/all.out" "$tmp/ansible.log")"
done
grep -q 'PIN' "$tmp/all.out" || fail "the secret fields are not reported at all"

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "ansible collection ok"
