"""A real FTP server (pyftpdlib) on loopback for the update check's tests and demo.

Prints "READY <port>" once it listens, and "CONNECTED" for every connection. Modes:
  default             serve --root read-only to --user/--password
  --refuse-login      refuse every login (530)
  --greeting-delay S  wait S seconds before greeting a client
  --throttle B        send file contents at B bytes a second (a slow download)
  --bare              a bare listening socket that accepts connections and never answers
                      (pyftpdlib always greets)
  --hold S            with --bare: close each connection after S seconds ("HOLD ENDED"),
                      unless the client closes it first ("CLIENT CLOSED")
  --pasv-address A    name A (say 127.0.0.2) in the reply to PASV and refuse EPSV, so a client
                      that follows the reply would connect there; nothing listens there
  --quit-delay S      answer QUIT only after S seconds ("QUIT RECEIVED", then "QUIT ANSWERED")
"""
import argparse
import logging
import socket
import threading
import time


def hold(conn, seconds):
    conn.settimeout(seconds)
    try:
        while conn.recv(4096):
            pass
        print("CLIENT CLOSED", flush=True)
    except socket.timeout:
        print("HOLD ENDED", flush=True)
    except OSError:
        print("CLIENT CLOSED", flush=True)
    conn.close()


def bare(port, seconds):
    srv = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", port))
    srv.listen(16)
    print("READY %d" % srv.getsockname()[1], flush=True)
    held = []
    while True:
        conn, _ = srv.accept()
        held.append(conn)  # kept open, never written to
        print("CONNECTED", flush=True)
        if seconds > 0:
            threading.Thread(target=hold, args=(conn, seconds), daemon=True).start()


def ftp(args):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    if not args.refuse_login:
        authorizer.add_user(args.user, args.password, args.root, perm="elr")
    class Handler(FTPHandler):
        def handle(self):
            print("CONNECTED", flush=True)
            if args.greeting_delay > 0:
                time.sleep(args.greeting_delay)  # holds the check before its first reply
            super().handle()

        def ftp_EPSV(self, line):
            if args.pasv_address:
                self.respond("502 EPSV not implemented.")  # the client must take PASV
            else:
                super().ftp_EPSV(line)

        def ftp_QUIT(self, line):
            if args.quit_delay > 0:
                print("QUIT RECEIVED", flush=True)
                time.sleep(args.quit_delay)
                print("QUIT ANSWERED", flush=True)
            super().ftp_QUIT(line)

    handler = Handler
    if args.pasv_address:
        handler.masquerade_address = args.pasv_address
    if args.throttle > 0:
        from pyftpdlib.handlers import ThrottledDTPHandler

        class Slow(ThrottledDTPHandler):
            write_limit = args.throttle

        handler.dtp_handler = Slow
    handler.authorizer = authorizer
    handler.banner = "Tarvolo test server ready."
    handler.auth_failed_timeout = 0  # answer a refused login at once
    server = FTPServer(("127.0.0.1", args.port), handler)
    print("READY %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--user", default="tarvolo")
    p.add_argument("--password", default="")
    p.add_argument("--root", default=".")
    p.add_argument("--refuse-login", action="store_true")
    p.add_argument("--bare", action="store_true")
    p.add_argument("--greeting-delay", type=float, default=0.0)
    p.add_argument("--hold", type=float, default=0.0)
    p.add_argument("--pasv-address", default="")
    p.add_argument("--quit-delay", type=float, default=0.0)
    p.add_argument("--throttle", type=int, default=0)
    args = p.parse_args()
    if args.bare:
        bare(args.port, args.hold)
    else:
        ftp(args)


if __name__ == "__main__":
    main()
