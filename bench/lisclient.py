#!/usr/bin/python3
# The reference for the LIS batch benchmark: a plain Python client that sends
# the framed HL7 messages of a file (one block after another) to an MLLP
# peer on 127.0.0.1, waiting for each acknowledgement. Prints the seconds.
#
#   lisclient.py PORT FILE
import socket
import sys
import time

FS_CR = b"\x1c\x0d"


def main():
    port, path = int(sys.argv[1]), sys.argv[2]
    data = open(path, "rb").read()
    blocks = [block + FS_CR for block in data.split(FS_CR) if block]
    connection = socket.create_connection(("127.0.0.1", port))
    start = time.monotonic()
    buffer = b""
    for block in blocks:
        connection.sendall(block)
        while FS_CR not in buffer:
            buffer += connection.recv(65536)
        buffer = buffer[buffer.index(FS_CR) + 2:]
    print("%d %.3f" % (len(blocks), time.monotonic() - start))


if __name__ == "__main__":
    main()
