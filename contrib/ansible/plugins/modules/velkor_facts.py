#!/usr/bin/python
# -*- coding: utf-8 -*-
# GPL-3.0-or-later

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: velkor_facts
short_description: Read a Velkor device's configuration into facts
description:
  - Runs C(velkortools --port PORT --read-config FILE --json) on the target host and returns
    the device's name, firmware, the configuration's SHA-256 (the one commissioning reports and
    the audit log give) and the whole profile, as the fact C(velkor_device).
  - The profile never holds the code, the SIM PIN or the GPRS password.
  - Reads only; the same in check mode.
version_added: 1.0.0
author:
  - VelkorTools developers
extends_documentation_fragment:
  - velkor.devices.device
notes:
  - Supports check mode.
  - With several devices on one host, loop over them and C(register) the results; the fact holds
    the device read last.
"""

EXAMPLES = r"""
- name: Read the controller
  velkor.devices.velkor_facts:
    port: /dev/ttyACM0
    code_file: /etc/velkor/code

- name: Its name
  ansible.builtin.debug:
    msg: "{{ velkor_device.name }} runs {{ velkor_device.firmware }}"
"""

RETURN = r"""
ansible_facts:
  description: The fact C(velkor_device).
  returned: on success
  type: complex
  contains:
    velkor_device:
      description: The device read.
      type: dict
      contains:
        port:
          description: The port it was read on.
          type: str
        name:
          description: The device's name.
          type: str
        firmware:
          description: Its firmware version.
          type: str
        configuration_sha256:
          description: The SHA-256 of its settings and phone numbers, without the secrets.
          type: str
        profile:
          description: The configuration as a profile (settings and numbers), without secrets.
          type: dict
"""

import json
import os
import shutil
import tempfile

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.velkor.devices.plugins.module_utils.velkor import (
    DEVICE_ARGS,
    device_of,
    message,
    run,
)


def main():
    module = AnsibleModule(argument_spec=dict(DEVICE_ARGS), supports_check_mode=True)
    folder = tempfile.mkdtemp(prefix="velkor-facts-", dir=module.tmpdir)
    try:
        path = os.path.join(folder, "profile.json")
        rc, report, err = run(module, ["--read-config", path])
        if rc != 0 or not report.get("ok"):
            module.fail_json(msg=message(rc, report, err), rc=rc, report=report)
        with open(path, "rb") as f:
            profile = json.loads(f.read().decode("utf-8"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    device = device_of(report)
    facts = dict(
        velkor_device=dict(
            port=module.params["port"],
            name=device["name"],
            firmware=device["firmware"],
            configuration_sha256=report.get("configurationSha256"),
            profile=profile,
        )
    )
    module.exit_json(changed=False, ansible_facts=facts)


if __name__ == "__main__":
    main()
