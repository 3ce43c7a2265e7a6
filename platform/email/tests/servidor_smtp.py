# An SMTP server on 127.0.0.1 for the sender's tests. Prints "PORTA <n>" when
# it listens and serves until its standard input closes. Every message goes
# to <pasta>/<n>.eml with its envelope in <pasta>/<n>.env; the commands seen
# go to <pasta>/comandos.
#   servidor_smtp.py --pasta DIR [--usuario U --senha S] [--starttls exige|oferece]
#                    [--tls-implicito] [--cert C --chave K] [--recusa ENDERECO]
#                    [--cai-no-data] [--mudo]
import argparse
import warnings
import os
import socket
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

args = argparse.ArgumentParser()
args.add_argument("--pasta", required=True)
args.add_argument("--usuario", default="loja@exemplo.com.br")
args.add_argument("--senha", default="s3nh@-Secreta")
args.add_argument("--sem-auth", action="store_true")
args.add_argument("--starttls", choices=["exige", "oferece"])
args.add_argument("--tls-implicito", action="store_true")
args.add_argument("--cert")
args.add_argument("--chave")
args.add_argument("--recusa")
args.add_argument("--cai-no-data", action="store_true")
args.add_argument("--mudo", action="store_true")
args.add_argument("--porta", type=int, default=0)
a = args.parse_args()

warnings.simplefilter("ignore")
lock = threading.Lock()
count = [0]


def anota(linha):
    with lock, open(os.path.join(a.pasta, "comandos"), "a", encoding="utf-8") as f:
        f.write(linha + "\n")


def contexto():
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(a.cert, a.chave)
    return ctx


class Guarda:
    async def handle_MAIL(self, server, session, envelope, address, options):
        anota("MAIL " + address)
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        anota("RCPT " + address)
        if a.recusa and address == a.recusa:
            return "550 5.1.1 Destinatario desconhecido"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with lock:
            count[0] += 1
            n = count[0]
        base = os.path.join(a.pasta, str(n))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(base + ".env", "w", encoding="utf-8") as f:
            f.write(envelope.mail_from + "\n" + "\n".join(envelope.rcpt_tos) + "\n")
        anota("DATA")
        return "250 Mensagem aceita"


def autentica(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == a.usuario and \
        auth_data.password.decode() == a.senha
    anota(f"AUTH {mechanism} {'ok' if ok else 'recusado'}")
    return AuthResult(success=ok, handled=False)


def servidor_cru(porta_pronta):
    # A server that never greets, or one that drops the connection once the
    # message's data begins.
    s = socket.socket()
    s.bind(("127.0.0.1", a.porta))
    s.listen(5)
    porta_pronta(s.getsockname()[1])

    def atende(c):
        try:
            if a.mudo:
                c.recv(1024)  # waits, says nothing
                return
            f = c.makefile("rb")
            c.sendall(b"220 teste ESMTP\r\n")
            for linha in f:
                cmd = linha.decode(errors="replace").strip()
                anota(cmd.split(" ")[0].upper())
                if cmd.upper().startswith(("EHLO", "HELO")):
                    c.sendall(b"250 teste\r\n")
                elif cmd.upper() == "DATA":
                    c.sendall(b"354 manda\r\n")
                    f.readline()
                    c.shutdown(socket.SHUT_RDWR)
                    return
                elif cmd.upper() == "QUIT":
                    c.sendall(b"221 tchau\r\n")
                    return
                else:
                    c.sendall(b"250 OK\r\n")
        except OSError:
            pass
        finally:
            c.close()

    def aceita():
        while True:
            try:
                c, _ = s.accept()
            except OSError:
                return
            threading.Thread(target=atende, args=(c,), daemon=True).start()

    threading.Thread(target=aceita, daemon=True).start()


def pronto(porta):
    print(f"PORTA {porta}", flush=True)


if a.mudo or a.cai_no_data:
    servidor_cru(pronto)
else:
    kwargs = dict(auth_require_tls=False)
    if not a.sem_auth:
        kwargs.update(authenticator=autentica, auth_required=True)
    if a.starttls:
        kwargs.update(tls_context=contexto(), require_starttls=a.starttls == "exige")

    class Controlador(Controller):
        def factory(self):
            return SMTP(self.handler, hostname="teste.local", **kwargs)

    s = socket.socket()
    try:
        s.bind(("127.0.0.1", a.porta))
    except OSError:
        print("PORTA 0", flush=True)
        sys.exit(0)
    porta = s.getsockname()[1]
    s.close()
    c = Controlador(Guarda(), hostname="127.0.0.1", port=porta,
                    ssl_context=contexto() if a.tls_implicito else None)
    c.start()
    pronto(porta)

sys.stdin.read()
