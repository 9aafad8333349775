"""Files exchanged with an independent implementation of the two formats.

Writes an encrypted data file and a password backup with python3-cryptography and
python3-argon2 that the host must open through korvane-invoke, and opens with the same
libraries what the host wrote. Usage: interop.py KORVANE_INVOKE
"""

import base64
import json
import os
import secrets
import shutil
import subprocess
import sys
import tempfile

from argon2.low_level import Type, hash_secret_raw
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

INVOKE = sys.argv[1]
IDENTIFIER = "au.com.velmora.tessaly"
SERVICE = "com.velmora.korvane"
ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZ23456789"
MAP = json.dumps({"setting.lang": "vi", "crm.contacts": [{"name": "Nguyễn Văn Ánh", "note": "₫ 1,000"}]},
                 ensure_ascii=False)


def derive(password: str, salt: bytes) -> bytes:
    return hash_secret_raw(password.encode(), salt, time_cost=3, memory_cost=65536, parallelism=1,
                           hash_len=32, type=Type.ID, version=19)


def seal(key: bytes, plaintext: bytes) -> bytes:
    nonce = secrets.token_bytes(12)
    return nonce + AESGCM(key).encrypt(nonce, plaintext, None)


def open_sealed(key: bytes, nonce_and_sealed: bytes) -> bytes:
    return AESGCM(key).decrypt(nonce_and_sealed[:12], nonce_and_sealed[12:], None)


def recovery_code() -> str:
    symbols = "".join(ALPHABET[b % 31] for b in secrets.token_bytes(24))
    return "-".join(symbols[i:i + 4] for i in range(0, 24, 4))


def build_enc_file(data_key: bytes, code: str, plaintext: bytes) -> bytes:
    salt = secrets.token_bytes(16)
    return b"KVNENC1\x01" + salt + seal(derive(code, salt), data_key) + seal(data_key, plaintext)


def open_enc_file(data: bytes, code: str) -> tuple[bytes, bytes]:
    assert data[:8] == b"KVNENC1\x01", data[:8]
    data_key = open_sealed(derive(code, data[8:24]), data[24:84])
    return data_key, open_sealed(data_key, data[84:])


def invoke(config_home: str, name: str, **args):
    env = dict(os.environ, XDG_CONFIG_HOME=config_home)
    done = subprocess.run([INVOKE, name, json.dumps(args)], env=env, capture_output=True, text=True)
    output = done.stdout.rstrip("\n")
    if done.returncode != 0:
        raise AssertionError(f"{name} was refused: {output} {done.stderr}")
    return json.loads(output)


def stored_data_key() -> bytes | None:
    done = subprocess.run(["secret-tool", "lookup", "service", SERVICE, "account", "data-key"], capture_output=True)
    return base64.b64decode(done.stdout.strip(), validate=True) if done.returncode == 0 else None


def store_data_key(text: str) -> None:
    subprocess.run(["secret-tool", "store", "--label=interop", "service", SERVICE, "account", "data-key"],
                   input=text.encode(), check=True)


def forget_data_key() -> None:
    # secret-tool answers 1 when there was nothing to clear.
    subprocess.run(["secret-tool", "clear", "service", SERVICE, "account", "data-key"])
    assert stored_data_key() is None


def host_opens_foreign_file(root: str) -> None:
    config = os.path.join(root, "foreign")
    folder = os.path.join(config, IDENTIFIER)
    os.makedirs(folder)
    data_key, code = secrets.token_bytes(32), recovery_code()
    enc_path = os.path.join(folder, "korvane-data.enc")
    with open(enc_path, "wb") as f:
        f.write(build_enc_file(data_key, code, MAP.encode()))

    forget_data_key()
    assert invoke(config, "enc_status") == {"encrypted": True, "unlocked": False}
    assert invoke(config, "enc_unlock_recovery", recoveryCode=f"  {code}\n") == MAP
    assert stored_data_key() == data_key, "the unlocked key is not the file's"
    assert invoke(config, "enc_load") == MAP

    # The key as another client of the store would write it, with a trailing line break.
    forget_data_key()
    store_data_key(base64.b64encode(data_key).decode() + "\n")
    assert invoke(config, "enc_status") == {"encrypted": True, "unlocked": True}
    assert invoke(config, "enc_load") == MAP

    with open(enc_path, "rb") as f:
        before = f.read()
    assert invoke(config, "enc_save", plaintextJson='{"n":2}') is None
    with open(enc_path, "rb") as f:
        after = f.read()
    assert after[:84] == before[:84], "a save changed the header"
    assert open_enc_file(after, code) == (data_key, b'{"n":2}')


def foreign_code_opens_host_file(root: str) -> None:
    config = os.path.join(root, "host")
    folder = os.path.join(config, IDENTIFIER)
    os.makedirs(folder)
    with open(os.path.join(folder, "korvane-data.json"), "w") as f:
        f.write(MAP)

    code = invoke(config, "enc_enable", plaintextJson=MAP)
    assert not os.path.exists(os.path.join(folder, "korvane-data.json"))
    with open(os.path.join(folder, "korvane-data.enc"), "rb") as f:
        data = f.read()
    assert len(data) == 96 + len(MAP.encode()) + 16
    data_key, plaintext = open_enc_file(data, code)
    assert plaintext == MAP.encode()
    assert stored_data_key() == data_key, "the stored key is not the file's"


def backups_both_ways() -> None:
    salt = secrets.token_bytes(16)
    foreign = base64.b64encode(b"KVNBAK1\x01" + salt + seal(derive("pass phrase", salt), MAP.encode())).decode()
    assert invoke(os.devnull, "backup_decrypt", blobB64=foreign + "\n", password="pass phrase") == MAP

    text = invoke(os.devnull, "backup_encrypt", plaintextJson=MAP, password=" ")
    data = base64.b64decode(text, validate=True)
    assert text.startswith("S1ZOQkFL") and data[:8] == b"KVNBAK1\x01"
    assert open_sealed(derive(" ", data[8:24]), data[24:]) == MAP.encode()


def main() -> None:
    root = tempfile.mkdtemp(prefix="korvane-interop-")
    try:
        host_opens_foreign_file(root)
        foreign_code_opens_host_file(root)
        backups_both_ways()
    finally:
        forget_data_key()
        shutil.rmtree(root)
    print("interop: both formats open both ways")


if __name__ == "__main__":
    main()
