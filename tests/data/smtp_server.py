"""A real SMTP server on loopback for the tests: prints its port, refuses every recipient whose
address starts with "refused", and stores each message it accepts as NUMBER.eml in the folder
named by the first argument. It ends when its standard input closes.

Options after the folder: "--tls CERT KEY" offers STARTTLS with that certificate, "--auth"
refuses every mail without a login (which it offers only inside TLS, and never grants).

The client reaches the server through a relay that writes the raw bytes of the dialogue, as they
cross the wire, to wire.log in the folder ("C" from the client, "S" from the server, then hex),
and the server writes the commands it handled to session.log with "tls" or "plain".

With "--read FILE" it prints what Python's email package reads of a stored message instead."""
import asyncio
import json
import pathlib
import sys


def read(path):
    import email
    from email import policy

    message = email.message_from_bytes(pathlib.Path(path).read_bytes(), policy=policy.default)
    parts = []
    for part in message.walk():
        if part.is_multipart():
            continue
        parts.append({
            "type": part.get_content_type(),
            "filename": part.get_filename(),
            "content": part.get_content() if part.get_content_maintype() == "text"
            else part.get_content().hex(),
        })
    print(json.dumps({
        "subject": str(message["subject"]),
        "to": [f"{a.display_name}|{a.addr_spec}" for a in message["to"].addresses],
        "from": str(message["from"]),
        "date": message["date"].datetime.isoformat() if message["date"].datetime else "",
        "defects": len(message.defects) + sum(len(p.defects) for p in message.walk()),
        "parts": parts,
    }))


async def serve(folder, options):
    import socket
    import ssl

    from aiosmtpd.controller import Controller

    session_log = (folder / "session.log").open("a", buffering=1)
    wire_log = (folder / "wire.log").open("a", buffering=1)

    def note(session, command):
        session_log.write(f"{command} {'tls' if session.ssl is not None else 'plain'}\n")

    class Handler:
        count = 0

        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            note(session, "EHLO")
            session.host_name = hostname
            return responses

        async def handle_HELO(self, server, session, envelope, hostname):
            note(session, "HELO")
            session.host_name = hostname
            return f"250 {server.hostname}"

        async def handle_MAIL(self, server, session, envelope, address, mail_options):
            note(session, "MAIL")
            envelope.mail_from = address
            return "250 OK"

        async def handle_RCPT(self, server, session, envelope, address, options):
            note(session, "RCPT")
            if address.startswith("refused"):
                return "550 5.1.1 no such user"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            note(session, "DATA")
            Handler.count += 1
            (folder / f"{Handler.count}.eml").write_bytes(envelope.original_content)
            (folder / f"{Handler.count}.rcpt").write_text("\n".join(envelope.rcpt_tos))
            return "250 Message accepted"

        async def handle_QUIT(self, server, session, envelope):
            note(session, "QUIT")
            return "221 Bye"

    def free_port():
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            return probe.getsockname()[1]

    parameters = {}
    if "--tls" in options:
        at = options.index("--tls")
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(options[at + 1], options[at + 2])
        parameters["tls_context"] = context
    if "--auth" in options:
        parameters["auth_required"] = True
    inner = free_port()
    controller = Controller(Handler(), hostname="127.0.0.1", port=inner,
                            server_hostname="mail.test", **parameters)
    controller.start()

    async def relay(client_reader, client_writer):
        server_reader, server_writer = await asyncio.open_connection("127.0.0.1", inner)

        async def pump(reader, writer, side):
            try:
                while data := await reader.read(65536):
                    wire_log.write(f"{side} {data.hex()}\n")
                    writer.write(data)
                    await writer.drain()
            except (ConnectionError, OSError):
                pass
            finally:
                writer.close()

        await asyncio.gather(pump(client_reader, server_writer, "C"),
                             pump(server_reader, client_writer, "S"))

    outer = await asyncio.start_server(relay, "127.0.0.1", 0)
    print(outer.sockets[0].getsockname()[1], flush=True)
    await asyncio.get_running_loop().run_in_executor(None, sys.stdin.read)
    outer.close()
    controller.stop()


if __name__ == "__main__":
    if sys.argv[1] == "--read":
        read(sys.argv[2])
    else:
        asyncio.run(serve(pathlib.Path(sys.argv[1]), sys.argv[2:]))
