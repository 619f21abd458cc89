"""A small SMTP peer on plain sockets, for the misbehaviour aiosmtpd cannot show.

Usage: smtpscript.py MODE [SECONDS]

MODE:
  greet554   refuses every client in its greeting (554) and closes
  slow       answers every line only after SECONDS (offers no AUTH, accepts the mail)
  slowquit   answers at once, but QUIT only after SECONDS

Prints "READY <port>" once it listens, "CONNECTED" for every connection, "MAIL ACCEPTED" when
a message was taken, "QUIT RECEIVED" and "CLIENT CLOSED" (the client ended the connection
before this peer did).
"""

import socket
import sys
import threading
import time


def say(conn, text, delay):
    if delay > 0:
        time.sleep(delay)
    conn.sendall(text.encode("ascii") + b"\r\n")


def serve(conn, mode, seconds):
    delay = seconds if mode == "slow" else 0
    reader = conn.makefile("rb")
    try:
        if mode == "greet554":
            say(conn, "554 5.7.1 Verbindung abgewiesen: Dienst gesperrt", 0)
            return
        say(conn, "220 tarvolo.test ESMTP", delay)
        in_data = False
        while True:
            line = reader.readline()
            if not line:
                print("CLIENT CLOSED", flush=True)
                return
            if in_data:
                if line in (b".\r\n", b".\n"):
                    in_data = False
                    print("MAIL ACCEPTED", flush=True)
                    say(conn, "250 2.0.0 OK", delay)
                continue
            verb = line.split(b" ", 1)[0].strip().upper()
            if verb == b"EHLO":
                say(conn, "250-tarvolo.test", delay)
                say(conn, "250 8BITMIME", 0)
            elif verb == b"DATA":
                in_data = True
                say(conn, "354 Ende mit <CRLF>.<CRLF>", delay)
            elif verb == b"QUIT":
                print("QUIT RECEIVED", flush=True)
                say(conn, "221 Bye", seconds if mode == "slowquit" else delay)
                return
            else:
                say(conn, "250 OK", delay)
    except OSError:
        print("CLIENT CLOSED", flush=True)
    finally:
        conn.close()


def main():
    mode = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 0.0
    srv = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", 0))
    srv.listen(16)
    print("READY %d" % srv.getsockname()[1], flush=True)
    while True:
        conn, _ = srv.accept()
        print("CONNECTED", flush=True)
        threading.Thread(target=serve, args=(conn, mode, seconds), daemon=True).start()


if __name__ == "__main__":
    main()
