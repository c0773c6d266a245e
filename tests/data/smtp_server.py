"""A real SMTP server on loopback for the tests: prints its port, refuses every recipient whose
address starts with "refused", and stores each message it accepts as NUMBER.eml in the folder
named by the first argument. With "--read FILE" it prints what Python's email package reads of
a stored message instead."""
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


async def serve(folder):
    from aiosmtpd.controller import Controller

    class Handler:
        count = 0

        async def handle_RCPT(self, server, session, envelope, address, options):
            if address.startswith("refused"):
                return "550 Mailbox unavailable"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            Handler.count += 1
            (folder / f"{Handler.count}.eml").write_bytes(envelope.original_content)
            (folder / f"{Handler.count}.rcpt").write_text("\n".join(envelope.rcpt_tos))
            return "250 Message accepted"

    import socket

    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    controller = Controller(Handler(), hostname="127.0.0.1", port=port)
    controller.start()
    print(port, flush=True)
    await asyncio.get_running_loop().run_in_executor(None, sys.stdin.read)
    controller.stop()


if __name__ == "__main__":
    if sys.argv[1] == "--read":
        read(sys.argv[2])
    else:
        asyncio.run(serve(pathlib.Path(sys.argv[1])))
