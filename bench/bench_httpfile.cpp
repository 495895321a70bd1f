// "SendFile" and "GetFile" of a 40 MB file on the HTTP control server's
// side: the request body parsed, the command run (Base64 and the file) and
// the reply serialised, as the server does for each request. Timed against
// Python doing the same work on the same bytes: for "SendFile" json.loads,
// b64decode and a write; for "GetFile" a read, b64encode and json.dumps
// (compact, sorted keys). Prints the medians and the ratios; exit code 1
// when either takes more than three times as long as Python.
#include "benchpython.h"
#include "benchrow.h"
#include "common/json.h"
#include "factory/vx_httpservermodule.h"
#include "platform/systempaths.h"
#include "testroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr qsizetype kFileBytes = 40 * 1000 * 1000;
constexpr double kLimit = 3.0;

// argv: "send" or "get", request body or file, output file, runs.
const char kPython[] = R"(
import base64, json, sys, time
mode, source, out, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
times = []
for i in range(runs):
    start = time.perf_counter()
    if mode == 'send':
        with open(source, 'rb') as f:
            request = json.loads(f.read())
        data = base64.b64decode(request['param']['fileData'])
        with open(out, 'wb') as f:
            f.write(data)
    else:
        with open(source, 'rb') as f:
            data = f.read()
        reply = {'ReturnValue': 1, 'msg': 'success', 'fileName': 'big.bin',
                 'fileData': base64.b64encode(data).decode()}
        text = json.dumps(reply, ensure_ascii=False, separators=(',', ':'), sort_keys=True)
        text.encode()
    times.append(time.perf_counter() - start)
times.sort()
print(times[len(times) // 2] * 1000)
)";

double pythonMedianMs(const QString& mode, const QString& source, const QString& out)
{
    return pythonFigure(kPython, {mode, source, out, QString::number(kRuns)});
}

// Each run's time; empty when a run failed.
std::vector<double> runTimesMs(const std::function<bool()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!work())
            return {};
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::vector<double> ratios(const std::vector<double>& times, double baseline)
{
    std::vector<double> figures;
    for (const double time : times)
        figures.push_back(time / baseline);
    return figures;
}

// What the server does with one request body: parse, dispatch, serialise.
bool serve(VX_HttpServerModule& server, const QByteArray& body)
{
    bool ok = false;
    const QVariantMap request = Json::parse(body, &ok).toMap();
    const QReturn reply = server.RequestParse(request);
    QVariantMap object = reply.values;
    object.insert(QStringLiteral("ReturnValue"), reply.returnValue);
    return ok && reply.returnValue == 1 && !Json::serialize(object).isEmpty();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestRoot root;
    VX_HttpServerModule server;

    QByteArray data(kFileBytes, Qt::Uninitialized);
    QRandomGenerator generator(40);
    generator.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    const QString file = SystemPaths::appDir() + QStringLiteral("/big.bin");
    const QVariantMap param = {{"fileName", "big.bin"},
                               {"relativePath", ""},
                               {"fileData", QString::fromLatin1(data.toBase64())}};
    const QByteArray sendBody =
        Json::serialize(QVariantMap{{"RequestName", "SendFile"}, {"param", param}});
    const QByteArray getBody = Json::serialize(
        QVariantMap{{"RequestName", "GetFile"},
                    {"param", QVariantMap{{"fileName", "big.bin"}, {"relativePath", ""}}}});
    const QString bodyFile = root.path() + QStringLiteral("/send.json");
    const QString pythonOut = root.path() + QStringLiteral("/python.bin");
    if (!writeFile(bodyFile, sendBody)) {
        std::fprintf(stderr, "bench_httpfile: cannot write the request body\n");
        return 1;
    }

    const std::vector<double> sendTimes = runTimesMs([&] { return serve(server, sendBody); });
    if (QFile(file).size() != kFileBytes) {
        std::fprintf(stderr, "bench_httpfile: SendFile did not write the file\n");
        return 1;
    }
    const std::vector<double> getTimes = runTimesMs([&] { return serve(server, getBody); });
    const double pythonSend = pythonMedianMs(QStringLiteral("send"), bodyFile, pythonOut);
    const double pythonGet = pythonMedianMs(QStringLiteral("get"), file, pythonOut);
    if (sendTimes.empty() || getTimes.empty() || pythonSend <= 0 || pythonGet <= 0) {
        std::fprintf(stderr, "bench_httpfile: a run failed (python3 or the server)\n");
        return 1;
    }
    const double send = median(sendTimes);
    const double get = median(getTimes);
    std::printf("file: %lld bytes, request body %lld bytes\n", qlonglong(kFileBytes),
                qlonglong(sendBody.size()));
    std::printf("%-52s %10.1f ms\n", "SendFile (parse, Base64 decode, write, reply)", send);
    std::printf("%-52s %10.1f ms\n", "python json.loads, b64decode, write", pythonSend);
    std::printf("%-52s %10.1f ms\n", "GetFile (parse, read, Base64 encode, reply)", get);
    std::printf("%-52s %10.1f ms\n", "python read, b64encode, json.dumps", pythonGet);
    std::printf("ratio SendFile %.2f, GetFile %.2f (limit %.2f)\n", send / pythonSend,
                get / pythonGet, kLimit);
    BenchRow::print("SendFile", ratios(sendTimes, pythonSend), "x", kLimit,
                    "python json.loads, b64decode, write");
    BenchRow::print("GetFile", ratios(getTimes, pythonGet), "x", kLimit,
                    "python read, b64encode, json.dumps");
    return send <= kLimit * pythonSend && get <= kLimit * pythonGet ? 0 : 1;
}
