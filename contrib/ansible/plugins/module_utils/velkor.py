# -*- coding: utf-8 -*-
# Shared by the modules of velkor.devices: runs the velkortools command line on the target host
# and reads its JSON report. The login code goes to the program in its environment, never on its
# command line; the program itself shows secrets as "(secret)", and the modules mask them again
# and tell Ansible never to show the values the profile holds for them.
# GPL-3.0-or-later

from __future__ import absolute_import, division, print_function

__metaclass__ = type

import json

# The fields whose values are secrets, as the program's reports name them.
SECRET_FIELDS = frozenset(("CODE", "PIN", "GPRSAPN password"))
MASK = "(secret)"

# The options every module takes to reach a device.
DEVICE_ARGS = dict(
    port=dict(type="str", required=True),
    code=dict(type="str", no_log=True),
    code_file=dict(type="path"),
    ca=dict(type="path"),
    executable=dict(type="str", default="velkortools"),
)


def command(module, action):
    """The command line for `action` (a list of options) with the device options and --json."""
    p = module.params
    executable = p["executable"]
    if "/" not in executable:
        executable = module.get_bin_path(executable, required=True)
    args = [executable, "--port", p["port"]]
    if p.get("ca"):
        args += ["--ca", p["ca"]]
    if p.get("code_file"):
        args += ["--code-file", p["code_file"]]
    return args + list(action) + ["--json"]


def run(module, action):
    """Runs the program; returns its status, its JSON report ({} when it printed none) and its
    standard error."""
    env = {}
    if module.params.get("code"):
        env["VELKOR_CODE"] = module.params["code"]
    # Profile actions need no display; nothing of a desktop session is wanted here.
    env["QT_QPA_PLATFORM"] = "offscreen"
    rc, out, err = module.run_command(
        command(module, action), environ_update=env, check_rc=False
    )
    report = {}
    text = out.strip()
    if text:
        try:
            report = json.loads(text)
        except ValueError:
            report = {}
    return rc, mask_report(report), err


def message(rc, report, err):
    """What went wrong, in the program's own words."""
    if report.get("error"):
        return report["error"]
    lines = [line for line in err.splitlines() if line.strip()]
    if lines:
        last = lines[-1]
        return last[len("velkortools: "):] if last.startswith("velkortools: ") else last
    return "velkortools exited with status %d" % rc


def _mask_rows(rows):
    for row in rows or []:
        if row.get("field") in SECRET_FIELDS:
            for key in ("device", "profile"):
                if row.get(key) is not None:
                    row[key] = MASK
            if row.get("command"):
                row["command"] = "(holds a secret)"
    return rows


def mask_report(report):
    """The report with every secret field's values masked, whatever the program printed."""
    _mask_rows(report.get("rows"))
    _mask_rows(report.get("fields"))
    return report


def profile_secrets(path):
    """The secret values a profile file holds (code, PIN, GPRS password), for Ansible to mask
    wherever they would appear. Values of fewer than three characters are left out: masking
    every "1" of the output would hide more than it protects."""
    try:
        with open(path, "rb") as f:
            profile = json.loads(f.read().decode("utf-8"))
    except (IOError, OSError, ValueError):
        return []
    settings = profile.get("settings") if isinstance(profile, dict) else None
    if not isinstance(settings, dict):
        return []
    values = [settings.get("CODE"), settings.get("PIN")]
    gprs = settings.get("GPRSAPN")
    if isinstance(gprs, dict):
        values.append(gprs.get("password"))
    return [v for v in values if isinstance(v, str) and len(v) >= 3]


def device_of(report):
    """The device's name and firmware from a report."""
    return dict(name=report.get("deviceName"), firmware=report.get("firmware"))
