#!/usr/bin/python3
# The engineering PC of the factory tests: an MQTT 3.1 client (paho) on the
# test's broker that listens on "vextal_mqtt_server", decodes every reply of
# the analyzer with struct (32-bit length, the record, 32-bit byte length,
# the UTF-16BE client id, then any further strings), and publishes raw
# one-byte-opcode commands on the analyzer's topic.
#
#   engpc.py
#
# Reads one JSON object a line from standard input:
#   {"connect": PORT, "user": U, "password": P}  connects, prints "ready"
#   {"disconnect": true}                         prints "closed"
#   {"topic": T, "raw": base64}                  publishes the bytes on T
# Prints one line per message received:
#   msg {"raw": base64, "record": base64 | null, "id": text | null, "extra": [texts]}
# "record" is null when the payload is not a framed reply (the close message).
import base64
import json
import struct
import sys
import threading

import paho.mqtt.client as mqtt

SERVER_TOPIC = "vextal_mqtt_server"


def take(data, pos, n):
    if n < 0 or pos + n > len(data):
        raise ValueError("short payload")
    return data[pos:pos + n], pos + n


def decode(payload):
    """The record, the client id and further strings of a framed reply."""
    out = {"raw": base64.b64encode(payload).decode("ascii"), "record": None, "id": None,
           "extra": []}
    try:
        head, pos = take(payload, 0, 4)
        record, pos = take(payload, pos, struct.unpack(">I", head)[0])
        texts = []
        while pos < len(payload):
            head, pos = take(payload, pos, 4)
            size = struct.unpack(">I", head)[0]
            if size == 0xFFFFFFFF:  # a null string
                texts.append("")
                continue
            if size % 2:
                raise ValueError("odd string length")
            text, pos = take(payload, pos, size)
            texts.append(text.decode("utf-16-be"))
        if not texts:
            raise ValueError("no client id")
    except (ValueError, UnicodeDecodeError):
        return out
    out["record"] = base64.b64encode(record).decode("ascii")
    out["id"] = texts[0]
    out["extra"] = texts[1:]
    return out


class Pc:
    def __init__(self, port, user, password):
        self.lock = threading.Lock()
        self.client = mqtt.Client(client_id="engineering_pc", clean_session=True,
                                  protocol=mqtt.MQTTv31)
        self.client.username_pw_set(user, password)
        self.client.on_connect = self.on_connect
        self.client.on_subscribe = self.on_subscribe
        self.client.on_message = self.on_message
        self.client.connect("127.0.0.1", port, keepalive=60)

    def say(self, line):
        with self.lock:
            sys.stdout.write(line + "\n")
            sys.stdout.flush()

    def on_connect(self, client, userdata, flags, rc):
        if rc != 0:
            self.say("FAIL: connect refused %d" % rc)
            return
        client.subscribe(SERVER_TOPIC, 0)

    def on_subscribe(self, client, userdata, mid, granted):
        self.say("ready")

    def on_message(self, client, userdata, msg):
        self.say("msg " + json.dumps(decode(msg.payload), sort_keys=True, ensure_ascii=False))

    def close(self):
        self.client.disconnect()
        self.client.loop_stop()


def say_plain(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    pc = None
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        order = json.loads(line)
        if "connect" in order:
            try:
                pc = Pc(int(order["connect"]), order["user"], order["password"])
                pc.client.loop_start()
            except OSError as e:
                pc = None
                say_plain("FAIL: %s" % e)
        elif "disconnect" in order:
            if pc:
                pc.close()
            pc = None
            say_plain("closed")
        elif pc:
            pc.client.publish(order["topic"], base64.b64decode(order["raw"]), qos=0)
    if pc:
        pc.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
