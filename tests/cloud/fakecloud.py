#!/usr/bin/python3
# The cloud service's side of the service connection, for the tests: an
# MQTT 3.1 client (paho) on the test's broker that listens on
# "vextal_mqtt_server", decodes each device message with its own reader of
# Qt's data-stream format (version 12, big-endian), and publishes the
# messages the test asks for on the device's topic.
#
#   fakecloud.py
#
# Reads one JSON object a line from standard input:
#   {"connect": PORT, "user": U, "password": P, "ack": bool}
#   {"disconnect": true}
#   {"topic": T, "name": N, "fields": [["s", text], ["i32", n], ["i64", n],
#                                     ["b", base64], ["null"]]}
#   {"topic": T, "raw": base64}
# The first connects a fresh client (one process serves a whole test
# program) and prints "ready" once it is subscribed; the second ends that
# client and prints "closed"; the others publish on the device's topic.
# Prints one line per message received:
#   msg {"name": ..., "id": ..., "fields": [...], "raw": base64 | null, "size": n}
# (a field that is a byte array is {"size", "md5", "b64" (up to 64 KiB),
# "json" (when it is JSON)}; a payload that does not decode has "error").
# With "ack" it acknowledges every file sent to it by its name, every
# result and failed run by the fields of its record, and every patient edit
# and machine error by its time, as the service does.
import base64
import hashlib
import json
import struct
import sys
import threading

import paho.mqtt.client as mqtt

SERVER_TOPIC = "vextal_mqtt_server"
RAW_LIMIT = 64 * 1024


class ShortPayload(Exception):
    pass


class Reader:
    """Qt's QDataStream, version 12, as its documentation gives it."""

    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise ShortPayload("need %d bytes at %d of %d" % (n, self.pos, len(self.data)))
        out = self.data[self.pos:self.pos + n]
        self.pos += n
        return out

    def u32(self):
        return struct.unpack(">I", self.take(4))[0]

    def i32(self):
        return struct.unpack(">i", self.take(4))[0]

    def i64(self):
        return struct.unpack(">q", self.take(8))[0]

    def string(self):
        """QString: a byte count (0xFFFFFFFF for a null string), then UTF-16BE."""
        n = self.u32()
        if n == 0xFFFFFFFF:
            return None
        if n % 2:
            raise ShortPayload("odd string length %d" % n)
        return self.take(n).decode("utf-16-be")

    def bytes(self):
        """QByteArray: a byte count (0xFFFFFFFF for a null array), then the bytes."""
        n = self.u32()
        if n == 0xFFFFFFFF:
            return None
        return self.take(n)

    def at_end(self):
        return self.pos == len(self.data)


class Writer:
    def __init__(self):
        self.out = bytearray()

    def string(self, text):
        if text is None:
            self.out += b"\xff\xff\xff\xff"
            return
        data = text.encode("utf-16-be")
        self.out += struct.pack(">I", len(data)) + data

    def bytes(self, data):
        self.out += struct.pack(">I", len(data)) + data

    def field(self, kind, value=None):
        if kind == "s":
            self.string(value)
        elif kind == "null":
            self.string(None)
        elif kind == "i32":
            self.out += struct.pack(">i", value)
        elif kind == "i64":
            self.out += struct.pack(">q", value)
        elif kind == "b":
            self.bytes(base64.b64decode(value))
        else:
            raise ValueError("unknown field kind %r" % kind)


# The fields after the name and the client id of each device message.
S, I32, I64, B = "s", "i32", "i64", "b"
LAYOUTS = {
    "CMD_MACHINEINFO": [S, S, S],
    "CMD_LOGINPSD": [S],
    "CMD_RESETTIME": [I32],
    "CMD_POSITION": [I32, I32, I32, I32, I32, S],
    "CMD_COMMUNICATION": [],
    "CMD_PING": [],
    "CMD_ALREADYLATEST": [],
    "CMD_ADJUSTTEMP_GET": [S],
    "CMD_MACHINEUPDATES": [S, S, S],
    "CMD_ROOTPATH": [S],
    "CMD_PATHFILE": [S],
    "CMD_FILE_DOWNLOAD_TO_SERVER": [S, B],
    "CMD_FILE_UPLOAD_TO_SERVER": [S, B],
    "CMD_TMPDATA_FILES": [S, S, I64, B],
    "CMD_IMMTMPDATA_FILES": [S, S, I64, B],
    "CMD_CHKRESULT": [B],
    "CMD_CHKERRDATA": [B],
    "CMD_QCRESULT": [B],
    "CMD_IMMCHKRESULT": [B],
    "CMD_IMMCHKERRDATA": [B],
    "CMD_PATIENTINFO": [B],
    "CMD_MACHINEERRDATA": [B],
    "CMD_IMMMACHINEERRDATA": [B],
    "CMD_CAUPDATEINFO": [S],
    "CMD_IMMCAUPDATEINFO": [S, S],
}


def byte_field(data):
    if data is None:
        return None
    out = {"size": len(data), "md5": hashlib.md5(data).hexdigest().upper()}
    if len(data) <= RAW_LIMIT:
        out["b64"] = base64.b64encode(data).decode()
    try:
        out["json"] = json.loads(data.decode("utf-8"))
    except (UnicodeDecodeError, ValueError):
        pass
    return out


def decode(payload):
    message = {"size": len(payload),
               "raw": base64.b64encode(payload).decode() if len(payload) <= RAW_LIMIT else None}
    # The will is plain text, not a data stream.
    if payload.startswith(b"CMD_DISCONNECT"):
        message.update(name="CMD_DISCONNECT", id=payload[len("CMD_DISCONNECT"):].decode(),
                       fields=[])
        return message
    reader = Reader(payload)
    try:
        message["name"] = reader.string()
        message["id"] = reader.string()
        layout = LAYOUTS.get(message["name"])
        if layout is None:
            message["error"] = "unknown message"
            return message
        fields = []
        for kind in layout:
            if kind == S:
                fields.append(reader.string())
            elif kind == I32:
                fields.append(reader.i32())
            elif kind == I64:
                fields.append(reader.i64())
            else:
                fields.append(byte_field(reader.bytes()))
        message["fields"] = fields
        if not reader.at_end():
            message["error"] = "%d bytes left over" % (len(payload) - reader.pos)
    except (ShortPayload, UnicodeDecodeError) as e:
        message["error"] = str(e)
    return message


class Cloud:
    def __init__(self, port, user, password, ack):
        self.ack = ack
        self.lock = threading.Lock()
        self.client = mqtt.Client(client_id="fake_cloud", clean_session=True,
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
        message = decode(msg.payload)
        self.say("msg " + json.dumps(message, sort_keys=True, ensure_ascii=False))
        if self.ack and "error" not in message:
            self.acknowledge(message)

    def publish(self, topic, name, fields):
        writer = Writer()
        writer.string(name)
        for field in fields:
            writer.field(*field)
        self.client.publish(topic, bytes(writer.out), qos=0)

    def acknowledge(self, message):
        name = message["name"]
        device = message["id"]
        if name in ("CMD_CHKRESULT", "CMD_CHKERRDATA"):
            record = message["fields"][0]["json"]
            self.publish(device, name + "_SUCCESS",
                         [[I32, int(record["chkdatetime"])], [I32, int(record["panelid"])],
                          [S, record["panellot"]], [I32, int(record["panelindex"])]])
        elif name == "CMD_FILE_UPLOAD_TO_SERVER":
            self.publish(device, "CMD_FILE_UPLOAD_TO_SERVER_SUCCESS", [[S, message["fields"][0]]])
        elif name == "CMD_PATIENTINFO":
            self.publish(device, name, [[I32, int(message["fields"][0]["json"]["chkdatetime"])]])
        elif name == "CMD_MACHINEERRDATA":
            self.publish(device, name, [[I32, int(message["fields"][0]["json"]["errdatetime"])]])

    def order(self, order):
        if "raw" in order:
            self.client.publish(order["topic"], base64.b64decode(order["raw"]), qos=0)
        else:
            self.publish(order["topic"], order["name"], order.get("fields", []))

    def close(self):
        self.client.disconnect()
        self.client.loop_stop()


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    cloud = None
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        order = json.loads(line)
        if "connect" in order:
            try:
                cloud = Cloud(int(order["connect"]), order["user"], order["password"],
                              bool(order.get("ack")))
                cloud.client.loop_start()
            except OSError as e:
                cloud = None
                say_plain("FAIL: %s" % e)
        elif "disconnect" in order:
            if cloud:
                cloud.close()
            cloud = None
            say_plain("closed")
        elif cloud:
            cloud.order(order)
    if cloud:
        cloud.close()
    return 0


def say_plain(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


if __name__ == "__main__":
    sys.exit(main())
