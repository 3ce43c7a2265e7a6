# Decodes a received message with Python's email package and prints what the
# sender's tests compare: the headers present, the subject, the From, To and
# Cc, the body and each attachment's name and SHA-256.
import hashlib
import sys
from email import policy
from email.parser import BytesParser

with open(sys.argv[1], "rb") as f:
    msg = BytesParser(policy=policy.default).parse(f)
print("cabecalhos|" + ",".join(sorted(set(k.lower() for k in msg.keys()))))
print("assunto|" + str(msg["subject"]))
print("de|" + str(msg["from"]))
print("para|" + str(msg["to"]))
print("cc|" + str(msg["cc"]))
body = msg.get_body(preferencelist=("plain",))
print("corpo|" + body.get_content().replace("\r\n", "\\n").replace("\n", "\\n"))
for part in msg.iter_attachments():
    data = part.get_content()
    print("anexo|" + part.get_filename() + "|" + hashlib.sha256(data).hexdigest())
