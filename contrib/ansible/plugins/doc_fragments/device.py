# -*- coding: utf-8 -*-
# The options every module of velkor.devices takes to reach a device.
# GPL-3.0-or-later

from __future__ import absolute_import, division, print_function

__metaclass__ = type


class ModuleDocFragment(object):
    DOCUMENTATION = r"""
options:
  port:
    description:
      - The device's serial line on the target host, as velkortools takes it - a device path such
        as C(/dev/ttyACM0), or a port of a serial port server such as
        C(rfc2217://host:port), C(tcp://host:port), C(rfc2217+tls://host:port) or
        C(tcp+tls://host:port).
    type: str
    required: true
  code_file:
    description:
      - A file on the target host whose first line is the device's authorization code; it must
        be readable by its owner only (mode 0600 or 0400).
    type: path
  code:
    description:
      - The authorization code itself, given to the program in its environment (never on its
        command line). Prefer I(code_file) or a vaulted variable, and keep it out of the items
        a task loops over, which Ansible prints in verbose output.
    type: str
  ca:
    description:
      - The certificate authorities (PEM) to check a TLS port's certificate against, besides
        the system's.
    type: path
  executable:
    description:
      - The velkortools program to run.
    type: str
    default: velkortools
"""
