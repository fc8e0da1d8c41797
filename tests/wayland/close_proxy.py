#!/usr/bin/env python3
"""A Wayland socket between a client and the compositor that can ask the
client's windows to close, as a compositor does when its user closes them.

Usage: close_proxy.py LISTEN UPSTREAM

LISTEN is the socket path clients connect to, UPSTREAM the compositor's. Every
message passes through unchanged, file descriptors included. On SIGUSR1 the
compositor's close request (xdg_toplevel.close) is sent to every window shown
so far. One line on standard output for each step:
    shown CONNECTION TOPLEVEL   a window has its first frame on screen
    close CONNECTION TOPLEVEL   its close request was sent
    gone CONNECTION             the client hung up
"""
import array
import os
import selectors
import signal
import socket
import struct
import sys

MAX_FDS = 255
XDG_TOPLEVEL_CLOSE = 1  # the event's opcode

# Requests followed, by interface: (opcode) -> what it means here.
WL_DISPLAY_GET_REGISTRY = 1
WL_REGISTRY_BIND = 0
XDG_WM_BASE_GET_XDG_SURFACE = 2
XDG_SURFACE_GET_TOPLEVEL = 1
XDG_SURFACE_ACK_CONFIGURE = 4
WL_SURFACE_ATTACH = 1
WL_SURFACE_COMMIT = 6


def out(*words):
    print(*words, flush=True)


def receive(sock):
    """Bytes and file descriptors, as one recvmsg gives them."""
    data, ancillary, _, _ = sock.recvmsg(65536, socket.CMSG_SPACE(MAX_FDS * 4))
    fds = array.array("i")
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
    return data, list(fds)


def send(sock, data, fds):
    """All of `data`, the descriptors with its first byte; ours are closed."""
    sock.setblocking(True)
    try:
        if fds:
            sent = sock.sendmsg(
                [data], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))]
            )
            data = data[sent:]
        if data:
            sock.sendall(data)
    finally:
        for fd in fds:
            os.close(fd)


def messages(buffer):
    """Whole messages at the front of `buffer` (object, opcode, body), and
    how many bytes they take."""
    found, at = [], 0
    while len(buffer) - at >= 8:
        obj, word = struct.unpack_from("=II", buffer, at)
        size, opcode = word >> 16, word & 0xFFFF
        if size < 8 or len(buffer) - at < size:
            break
        found.append((obj, opcode, bytes(buffer[at + 8 : at + size])))
        at += size
    return found, at


class Connection:
    def __init__(self, number, client, upstream):
        self.number = number
        self.client = client
        self.upstream = upstream
        self.requests = bytearray()  # the client's, not yet whole
        self.events = bytearray()  # the compositor's, held until whole
        self.event_fds = []
        self.registries = set()
        self.wm_bases = set()
        self.xdg_surfaces = {}  # xdg_surface -> wl_surface
        self.toplevels = {}  # xdg_toplevel -> xdg_surface
        self.acked = set()  # xdg_surfaces that acknowledged a configure
        self.buffer_attached = set()  # wl_surfaces with a buffer pending
        self.shown = []  # toplevels shown, in order

    def follow(self, obj, opcode, body):
        """Notes the objects a window is made of, from the client's requests."""
        if obj == 1 and opcode == WL_DISPLAY_GET_REGISTRY:
            self.registries.add(struct.unpack_from("=I", body)[0])
        elif obj in self.registries and opcode == WL_REGISTRY_BIND:
            length = struct.unpack_from("=I", body, 4)[0]
            interface = body[8 : 8 + length].rstrip(b"\0").decode()
            padded = (length + 3) & ~3
            new_id = struct.unpack_from("=I", body, 8 + padded + 4)[0]
            if interface == "xdg_wm_base":
                self.wm_bases.add(new_id)
        elif obj in self.wm_bases and opcode == XDG_WM_BASE_GET_XDG_SURFACE:
            new_id, surface = struct.unpack_from("=II", body)
            self.xdg_surfaces[new_id] = surface
        elif obj in self.xdg_surfaces and opcode == XDG_SURFACE_GET_TOPLEVEL:
            self.toplevels[struct.unpack_from("=I", body)[0]] = obj
        elif obj in self.xdg_surfaces and opcode == XDG_SURFACE_ACK_CONFIGURE:
            self.acked.add(obj)
        elif opcode == WL_SURFACE_ATTACH and obj in self.xdg_surfaces.values():
            if struct.unpack_from("=I", body)[0] != 0:
                self.buffer_attached.add(obj)
        elif opcode == WL_SURFACE_COMMIT and obj in self.buffer_attached:
            for toplevel, xdg_surface in self.toplevels.items():
                if (
                    self.xdg_surfaces[xdg_surface] == obj
                    and xdg_surface in self.acked
                    and toplevel not in self.shown
                ):
                    self.shown.append(toplevel)
                    out("shown", self.number, toplevel)

    def from_client(self):
        data, fds = receive(self.client)
        if not data:
            for fd in fds:
                os.close(fd)
            return False
        send(self.upstream, data, fds)
        self.requests += data
        found, used = messages(self.requests)
        del self.requests[:used]
        for message in found:
            self.follow(*message)
        return True

    def from_compositor(self):
        data, fds = receive(self.upstream)
        if not data:
            for fd in fds:
                os.close(fd)
            return False
        # Only whole messages go on, so that a close request can be put
        # between two of them at any time.
        self.events += data
        self.event_fds += fds
        _, used = messages(self.events)
        if used:
            whole = bytes(self.events[:used])
            del self.events[:used]
            held, self.event_fds = self.event_fds, []
            send(self.client, whole, held)
        return True

    def close_windows(self):
        for toplevel in self.shown:
            send(self.client, struct.pack("=II", toplevel, (8 << 16) | XDG_TOPLEVEL_CLOSE), [])
            out("close", self.number, toplevel)

    def end(self, selector):
        for sock in (self.client, self.upstream):
            selector.unregister(sock)
            sock.close()
        for fd in self.event_fds:
            os.close(fd)
        out("gone", self.number)


def main():
    listen_path, upstream_path = sys.argv[1], sys.argv[2]
    if os.path.exists(listen_path):
        os.unlink(listen_path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(listen_path)
    listener.listen(16)

    # SIGUSR1 wakes the loop through this pair; nothing runs inside the handler.
    wake_read, wake_write = socket.socketpair()
    wake_read.setblocking(False)
    wake_write.setblocking(False)
    signal.set_wakeup_fd(wake_write.fileno())
    signal.signal(signal.SIGUSR1, lambda *_: None)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))

    selector = selectors.DefaultSelector()
    selector.register(listener, selectors.EVENT_READ, "listener")
    selector.register(wake_read, selectors.EVENT_READ, "wake")
    connections = []
    count = 0
    try:
        while True:
            for key, _ in selector.select():
                if key.data == "listener":
                    client, _ = listener.accept()
                    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                    upstream.connect(upstream_path)
                    count += 1
                    connection = Connection(count, client, upstream)
                    connections.append(connection)
                    selector.register(client, selectors.EVENT_READ, (connection, "client"))
                    selector.register(upstream, selectors.EVENT_READ, (connection, "compositor"))
                elif key.data == "wake":
                    signals = wake_read.recv(64)
                    if signal.SIGUSR1 in signals:
                        for connection in connections:
                            connection.close_windows()
                else:
                    connection, side = key.data
                    if connection not in connections:
                        continue  # ended by the other side within this round
                    try:
                        alive = (
                            connection.from_client()
                            if side == "client"
                            else connection.from_compositor()
                        )
                    except OSError:
                        alive = False
                    if not alive:
                        connection.end(selector)
                        connections.remove(connection)
    finally:
        os.unlink(listen_path)


if __name__ == "__main__":
    main()
