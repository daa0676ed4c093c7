"""What the installer and signing tests share: a throw-away code-signing
certificate made with openssl, packages built and signed by the build's own
scripts, and the tables of a package read with msidump."""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
BUILD_PACKAGE = os.path.join(SOURCE, "installer", "build_package.sh")
SIGN = os.path.join(SOURCE, "scripts", "sign.sh")
README = os.path.join(SOURCE, "README.md")
ICON = os.path.join(SOURCE, "resources", "drizsave.ico")
HELP_LINK = "https://www.quorvane.invalid/drizzlet/"
PASSWORD = "throw-away"


class Certificate:
    """A self-signed code-signing certificate: cert.pem (to verify against) and
    cert.pfx (the key and certificate, protected by PASSWORD)."""

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        self.pem = os.path.join(folder, "cert.pem")
        self.pfx = os.path.join(folder, "cert.pfx")
        key = os.path.join(folder, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", self.pem,
                        "-days", "2", "-subj", "/CN=Drizzlet Test Publisher",
                        "-addext", "extendedKeyUsage=codeSigning", "-addext", "keyUsage=digitalSignature"],
                       check=True, capture_output=True, timeout=120)
        subprocess.run(["openssl", "pkcs12", "-export", "-inkey", key, "-in", self.pem, "-out", self.pfx,
                        "-passout", "pass:" + PASSWORD], check=True, capture_output=True, timeout=120)
        os.unlink(key)

    def environment(self, password=PASSWORD, pfx=None):
        return dict(os.environ, DRZ_SIGN_CERT=pfx or self.pfx, DRZ_SIGN_PASSWORD=password)


def build_package(out, version, saver, updater, env=None):
    """Runs the build's packaging script; returns (exit code, output)."""
    # The custom-action DLL of the build under test; ctest names it.
    actions = os.environ["DRZ_SETUP_ACTIONS"]
    result = subprocess.run(["bash", BUILD_PACKAGE, out, version, HELP_LINK, saver, updater, actions, README, ICON],
                            env=env or os.environ, capture_output=True, text=True, timeout=300)
    return result.returncode, result.stdout + result.stderr


def verify_signature(path, certificate):
    """osslsigncode's verdict on a file's signature against the certificate."""
    result = subprocess.run(["osslsigncode", "verify", "-CAfile", certificate.pem, "-in", path],
                            capture_output=True, text=True, timeout=120)
    return result.returncode == 0 and "Succeeded" in result.stdout


def package_tables(package):
    """Every table of the package as {name: [row dict, ...]}, read by msidump."""
    with tempfile.TemporaryDirectory() as folder:
        # msidump writes the binary columns' streams into the folder it runs in.
        subprocess.run(["msidump", "-d", folder, os.path.abspath(package)], cwd=folder, check=True,
                       capture_output=True, timeout=120)
        tables = {}
        for name in os.listdir(folder):
            if not name.endswith(".idt"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
            columns = lines[0].split("\t")
            tables[name[:-4]] = [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]
        return tables


def summary_information(package):
    out = subprocess.run(["msiinfo", "suminfo", package], check=True, capture_output=True, text=True,
                         timeout=60).stdout
    return dict(line.split(": ", 1) for line in out.splitlines() if ": " in line)
