// A 64 MB update package from a local nginx: the downloader
// (updateInterface::downloadServerFile, from an empty file and resumed from
// its first half) beside curl fetching the same file the same way, in
// turns; then the installer's digest of it (PackageStaging::digestOfFile)
// beside md5sum. Targets: the download and the digest each within 1.5x
// curl or md5sum. Each round gives one ratio; the bench prints the median ratio
// and its range over the rounds. Prints its figures.
#include "../tests/update/httppeers.h"
#include "benchrow.h"
#include "testroot.h"

#include "config/serverhosts.h"
#include "platform/systempaths.h"
#include "update/packagestaging.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// 67108864 bytes. Keep it a multiple of 4, because the package is filled in 32-bit words, and
// even, because the resume case cuts it exactly in half.
constexpr int kPackageBytes = 64 * 1024 * 1024;
// An odd count leaves one true middle value: with 7 rounds the median is the sorted entry at index
// 3.
constexpr int kRounds = 7;
constexpr double kTarget = 1.5;
const QString kPath = QStringLiteral("/updatesoft/Corvianta_606.7z");

// Takes its values by copy, so sorting leaves the caller's vector in round order, which the
// pairing by index in ratios() relies on. The vector must not be empty.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

struct Ratio
{
    double median;
    double min;
    double max;
};

// Divides round by round, then takes the median of the quotients, which can differ from the
// quotient of the medians. Times of 100, 200, 300 against 100, 100, 300 give ratios 1, 2, 1 and so
// a median of 1, while the medians themselves give 200 / 100 = 2. Both vectors need the same
// length and at least one entry.
Ratio ratios(const QVector<double>& ours, const QVector<double>& theirs)
{
    QVector<double> each;
    for (int i = 0; i < ours.size(); ++i)
        each << ours.at(i) / theirs.at(i);
    return {median(each), *std::min_element(each.begin(), each.end()),
            *std::max_element(each.begin(), each.end())};
}

// Cuts a copy of the whole package to its first half: a download to resume.
bool halved(const QString& whole, const QString& part)
{
    // QFile::copy refuses to overwrite, so a file left from the step before has to go first.
    QFile::remove(part);
    QFile file(part);
    // The resize runs only after a successful copy and leaves the first 33554432 bytes.
    return QFile::copy(whole, part) && file.resize(kPackageBytes / 2);
}

// Milliseconds that the work took, or -1 when it reports failure; main looks for negative entries
// before it forms a ratio.
double timed(const std::function<bool()>& work)
{
    QElapsedTimer timer;
    timer.start();
    return work() ? timer.nsecsElapsed() / 1e6 : -1;
}

bool runs(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, args);
    // A program that cannot be started also ends here, as does one still running after ten
    // minutes.
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestRoot root;
    QTemporaryDir serverDir;

    Nginx nginx(serverDir.path());
    if (!nginx.start()) {
        std::printf("nginx did not start: %s\n", nginx.output().constData());
        return 1;
    }
    // Left uninitialized because the next statement overwrites all of it, as 16777216 words of 4
    // bytes. The fixed seed gives the same package on every run.
    QByteArray package(kPackageBytes, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(package.data()), kPackageBytes / 4);
    nginx.setFile(kPath, package);
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash(package, QCryptographicHash::Md5).toHex().toUpper());
    package.clear();
    ServerHosts::setDownloadServer(nginx.host());
    updateInterface* updater = updateInterface::Instance();
    const QString local = SystemPaths::map("./Corvianta_606.7z");
    const QString curlCopy = root.path() + "/curl.7z";

    const QString whole = root.path() + "/whole.7z";
    const QString url = "http://" + nginx.host() + kPath;
    // An event loop that ends with the download (QTest::qWaitFor would
    // sleep between its rounds of events).
    const auto download = [&] {
        // The loop lives for one call, and its destruction drops both connections, so they do not
        // pile up over the rounds.
        QEventLoop loop;
        QObject::connect(updater, &updateInterface::Signals_fileDownloadFinished, &loop,
                         &QEventLoop::quit);
        QObject::connect(updater, &updateInterface::Signals_updateFailed, &loop, &QEventLoop::quit);
        if (!updater->downloadServerFile(UPDATE_H606, QStringLiteral("0105")))
            return false;
        loop.exec();
        // Either signal ends the loop, so success is judged by the size on disk; the content is
        // checked later, by the digest step.
        return QFileInfo(local).size() == kPackageBytes;
    };

    // One entry per round in each vector, so that equal indexes belong to the same round.
    QVector<double> product, curl, resumed, curlResumed, digest, md5sum;
    for (int round = 0; round < kRounds; ++round) {
        QFile::remove(local);
        // Reset before both timed downloads, so neither starts with the size an earlier one may
        // have left.
        UpdateKeys::setSize(UPDATE_H606, 0);
        product << timed(download);
        QFile::remove(curlCopy);
        curl << timed([&] { return runs("curl", {"-s", "-o", curlCopy, url}); });
        // The full copy must be taken before the resume step, since halved() deletes the local
        // file and rebuilds it from this one.
        QFile::remove(whole);
        QFile::copy(local, whole);
        UpdateKeys::setSize(UPDATE_H606, 0);
        // The cutting happens outside the timed part; if it fails, the round counts as failed
        // without a download.
        resumed << (halved(whole, local) ? timed(download) : -1);
        curlResumed << (halved(whole, curlCopy) ? timed([&] {
            // With "-C -" curl works out the offset from the size of the existing file, here the
            // first half.
            return runs("curl", {"-s", "-C", "-", "-o", curlCopy, url});
        })
                                                : -1);
        QString ours;
        // Reads the file that the resumed download completed, so a match also shows that the two
        // halves were joined correctly.
        digest << timed([&] {
            ours = PackageStaging::digestOfFile(local);
            return ours == expected;
        });
        md5sum << timed([&] {
            QByteArray out;
            // md5sum prints 32 lower-case hex digits before the file name, hence the cut and the
            // upper-casing for the comparison.
            return runs("md5sum", {local}, &out) &&
                   QString::fromLatin1(out.left(32)).toUpper() == expected;
        });
    }
    // One failed step in any round stops the bench here. Otherwise two failures in the same round
    // would give -1 / -1 = 1 and pass for a perfect ratio.
    if (std::min({*std::min_element(product.begin(), product.end()),
                  *std::min_element(curl.begin(), curl.end()),
                  *std::min_element(resumed.begin(), resumed.end()),
                  *std::min_element(curlResumed.begin(), curlResumed.end()),
                  *std::min_element(digest.begin(), digest.end()),
                  *std::min_element(md5sum.begin(), md5sum.end())}) < 0) {
        std::printf("a round failed: download %d, curl %d, resumed %d, curl resumed %d, "
                    "digest %d, md5sum %d (ms, -1 failed)\n",
                    int(product.last()), int(curl.last()), int(resumed.last()),
                    int(curlResumed.last()), int(digest.last()), int(md5sum.last()));
        return 1;
    }
    std::printf("baseline: curl (a process of its own, writing the same file) from the same "
                "nginx, in turns with the downloader; md5sum for the digest\n");
    const Ratio whole64 = ratios(product, curl);
    const Ratio half = ratios(resumed, curlResumed);
    const Ratio sums = ratios(digest, md5sum);
    std::printf("%-60s %10.1f ms\n", "downloadServerFile, 64 MB from nginx, median",
                median(product));
    std::printf("%-60s %10.1f ms\n", "curl, the same file, median", median(curl));
    // The 1.5 in these labels is plain text; a change to kTarget reaches only the BenchRow lines
    // below.
    std::printf("%-60s %10.2f (%.2f-%.2f)\n", "download / curl (target <= 1.5)", whole64.median,
                whole64.min, whole64.max);
    std::printf("%-60s %10.1f ms\n", "downloadServerFile resuming the second half, median",
                median(resumed));
    std::printf("%-60s %10.1f ms\n", "curl -C -, the same half, median", median(curlResumed));
    std::printf("%-60s %10.2f (%.2f-%.2f)\n", "resumed / curl resumed (target <= 1.5)", half.median,
                half.min, half.max);
    std::printf("%-60s %10.1f ms\n", "PackageStaging::digestOfFile, 64 MB, median", median(digest));
    std::printf("%-60s %10.1f ms\n", "md5sum, the same file, median", median(md5sum));
    std::printf("%-60s %10.2f (%.2f-%.2f)\n", "digest / md5sum (target <= 1.5)", sums.median,
                sums.min, sums.max);
    BenchRow::print("download 64 MB", BenchRow::ratios(product, curl), "x", kTarget,
                    "curl from the same nginx");
    BenchRow::print("download resumed", BenchRow::ratios(resumed, curlResumed), "x", kTarget,
                    "curl -C - from the same nginx");
    BenchRow::print("package digest", BenchRow::ratios(digest, md5sum), "x", kTarget, "md5sum");
    // A missed target does not change the exit code; only nginx failing to start or a failed round
    // returns 1.
    return 0;
}
