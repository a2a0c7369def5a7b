#!/usr/bin/python
# -*- coding: utf-8 -*-
# GPL-3.0-or-later

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: velkor_profile
short_description: Give a Velkor device the settings and numbers of a profile
description:
  - Runs C(velkortools --port PORT --apply-config PROFILE --yes --json) on the target host, which
    sends only the commands for the fields the device differs in and reads the device back to
    confirm them.
  - Idempotent; C(changed) only when the device differed from the profile and commands were sent.
  - In check mode it runs C(--apply-config PROFILE --dry-run), which reads the device and sends
    nothing; C(changed) then says whether an apply would change it.
  - In diff mode it shows the fields that differ, the device's values before and the profile's.
  - Every apply is added to the audit log of the user the module runs as on the target host
    (C(~/.local/share/velkortools/audit.jsonl), or the file given in I(audit)).
  - The code, the SIM PIN and the GPRS password never appear in the module's output or log; the
    program reports them as C((secret)), and the values the profile file holds for them are
    masked wherever they would show.
version_added: 1.0.0
author:
  - VelkorTools developers
options:
  profile:
    description:
      - The profile file (JSON, as C(velkortools --read-config) or the window saves it) on the
        target host.
    type: path
    required: true
  audit:
    description:
      - The audit log to add each apply to instead of the user's own.
    type: path
extends_documentation_fragment:
  - velkor.devices.device
notes:
  - Supports check mode and diff mode.
  - Needs velkortools on the target host; it runs without a display.
"""

EXAMPLES = r"""
- name: The pump station's controller gets the site profile
  velkor.devices.velkor_profile:
    port: /dev/ttyACM0
    profile: /etc/velkor/pump-station.json
    code_file: /etc/velkor/code

- name: A controller behind ser2net at the site's gateway
  velkor.devices.velkor_profile:
    port: tcp://127.0.0.1:3001
    profile: /etc/velkor/tank.json
    code: "{{ vault_velkor_code }}"
"""

RETURN = r"""
device_name:
  description: The device's name as read before the apply.
  returned: when the device was read
  type: str
firmware:
  description: The device's firmware version.
  returned: when the device was read
  type: str
differing:
  description: The fields the device differed in from the profile.
  returned: when the device was read
  type: list
  elements: str
planned:
  description: How many commands the apply needed.
  returned: when the device was read
  type: int
sent:
  description: How many commands were sent (0 in check mode).
  returned: when the device was read
  type: int
fields:
  description: Each field applied, whether the read-back confirmed it, and both values (secrets
    as C((secret))).
  returned: when commands were sent
  type: list
  elements: dict
report:
  description: The program's whole JSON report, secrets masked.
  returned: always
  type: dict
"""

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.velkor.devices.plugins.module_utils.velkor import (
    DEVICE_ARGS,
    MASK,
    SECRET_FIELDS,
    device_of,
    message,
    profile_secrets,
    run,
)

# The program's exit statuses that the module tells apart (1 is a refused command line or code,
# 2 a profile that cannot be read, 4 a device that cannot be opened, does not answer or goes away:
# all of them fail with the program's message).
DONE = 0
DIFFERENT = 3
AUDIT_FAILED = 5


def shown(row, key):
    if row.get("field") in SECRET_FIELDS:
        return MASK
    value = row.get(key)
    return "" if value is None else value


def diff_of(rows, port):
    differing = [r for r in rows if r.get("state") == "differs"]
    before = "".join("%s: %s\n" % (r["field"], shown(r, "device")) for r in differing)
    after = "".join(
        "%s: %s\n"
        % (r["field"], MASK + " (changed)" if r["field"] in SECRET_FIELDS else shown(r, "profile"))
        for r in differing
    )
    return dict(before=before, after=after, before_header=port, after_header=port)


def main():
    args = dict(DEVICE_ARGS)
    args.update(profile=dict(type="path", required=True), audit=dict(type="path"))
    module = AnsibleModule(argument_spec=args, supports_check_mode=True)
    # Whatever the profile holds as a secret is never shown, whatever prints it.
    module.no_log_values.update(profile_secrets(module.params["profile"]))

    action = ["--apply-config", module.params["profile"]]
    action += ["--dry-run"] if module.check_mode else ["--yes"]
    if module.params.get("audit"):
        action += ["--audit", module.params["audit"]]
    rc, report, err = run(module, action)

    rows = report.get("rows") or []
    result = dict(changed=False, report=report)
    if "rows" in report:
        result.update(
            device_name=device_of(report)["name"],
            firmware=device_of(report)["firmware"],
            differing=[r["field"] for r in rows if r.get("state") == "differs"],
            planned=report.get("planned", 0),
            sent=report.get("sent", 0),
        )
        if "fields" in report:
            result["fields"] = report["fields"]
        if module._diff and result["planned"]:
            result["diff"] = diff_of(rows, module.params["port"])

    if module.check_mode:
        result["changed"] = bool(report.get("planned"))
    else:
        result["changed"] = bool(report.get("sent"))

    if rc == DONE and report.get("ok", False):
        module.exit_json(**result)
    if rc == AUDIT_FAILED:
        module.fail_json(msg=report.get("auditError") or message(rc, report, err), **result)
    if rc == DIFFERENT and report.get("problems"):
        module.fail_json(msg="cannot apply: " + "; ".join(report["problems"]), **result)
    if rc == DIFFERENT:
        still = [f["field"] for f in report.get("fields", []) if not f.get("confirmed")]
        why = message(rc, report, err)
        if still:
            why = "not confirmed by the read-back: " + ", ".join(still)
        module.fail_json(msg=why, **result)
    module.fail_json(msg=message(rc, report, err), rc=rc, **result)


if __name__ == "__main__":
    main()
