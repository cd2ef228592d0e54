#!/usr/bin/python3
"""Asks the Wayland compositor of the environment for an activation token, as a desktop's
launcher does before it starts a program, and prints it.

A launcher hands the token to the program it starts in XDG_ACTIVATION_TOKEN; the program uses it
to take the focus. This client speaks the Wayland wire protocol itself (a handful of messages),
so the tests need no Wayland bindings for Python.

Exit status: 0 with the token on standard output; 2 when the compositor does not offer
activation (no xdg_activation_v1); 1 when the compositor cannot be reached or answers nothing
sensible.
"""
import os
import socket
import struct
import sys

DISPLAY_ID, REGISTRY_ID, SYNC_ID, ACTIVATION_ID, TOKEN_ID = 1, 2, 3, 4, 5


def message(object_id, opcode, payload=b""):
    return struct.pack("=II", object_id, (8 + len(payload)) << 16 | opcode) + payload


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(payload, offset):
    (length,) = struct.unpack_from("=I", payload, offset)
    text = payload[offset + 4:offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)


class Connection:
    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(10)
        self.socket.connect(path)
        self.buffer = b""

    def send(self, data):
        self.socket.sendall(data)

    def events(self):
        """Yields (object, opcode, payload) as they come."""
        while True:
            while len(self.buffer) >= 8:
                object_id, size_and_opcode = struct.unpack_from("=II", self.buffer)
                size = size_and_opcode >> 16
                if size < 8:
                    raise OSError("a malformed message from the compositor")
                if len(self.buffer) < size:
                    break
                payload = self.buffer[8:size]
                self.buffer = self.buffer[size:]
                if object_id == DISPLAY_ID and size_and_opcode & 0xFFFF == 0:
                    _, _, text = struct.unpack_from("=II", payload) + (payload[12:],)
                    raise OSError(f"the compositor reported an error: {text!r}")
                yield object_id, size_and_opcode & 0xFFFF, payload
            data = self.socket.recv(4096)
            if not data:
                raise OSError("the compositor closed the connection")
            self.buffer += data


def main():
    try:
        connection = Connection()
        connection.send(message(DISPLAY_ID, 1, struct.pack("=I", REGISTRY_ID)) +
                        message(DISPLAY_ID, 0, struct.pack("=I", SYNC_ID)))
        activation = None
        for object_id, opcode, payload in connection.events():
            if object_id == REGISTRY_ID and opcode == 0:
                (name,) = struct.unpack_from("=I", payload)
                interface, offset = read_string(payload, 4)
                if interface == "xdg_activation_v1":
                    activation = name
            elif object_id == SYNC_ID and opcode == 0:
                break
        if activation is None:
            print("the compositor offers no activation (xdg_activation_v1)", file=sys.stderr)
            return 2
        connection.send(
            message(REGISTRY_ID, 0, struct.pack("=I", activation) + string("xdg_activation_v1") +
                    struct.pack("=II", 1, ACTIVATION_ID)) +
            message(ACTIVATION_ID, 1, struct.pack("=I", TOKEN_ID)) +
            message(TOKEN_ID, 3))
        for object_id, opcode, payload in connection.events():
            if object_id == TOKEN_ID and opcode == 0:
                token, _ = read_string(payload, 0)
                print(token)
                return 0 if token else 1
    except (OSError, KeyError, struct.error, UnicodeDecodeError) as failure:
        print(f"no activation token: {failure}", file=sys.stderr)
        return 1
    return 1


if __name__ == "__main__":
    sys.exit(main())
