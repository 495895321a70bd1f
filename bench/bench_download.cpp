// A 64 MB update package from a local nginx: the downloader
// (updateInterface::downloadServerFile, from an empty file) beside curl
// fetching the same file, in turns; then the installer's digest of it
// (PackageStaging::digestOfFile) beside md5sum. Targets: the download
// within 1.5x curl, the digest within 2x md5sum. Prints its figures.
#include "../tests/update/httppeers.h"
#include "testroot.h"

#include "platform/systempaths.h"
#include "shell/globalvariable.h"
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

constexpr int kPackageBytes = 64 * 1024 * 1024;
constexpr int kRounds = 7;
const QString kPath = QStringLiteral("/updatesoft/Corvianta_606.7z");

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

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
    QByteArray package(kPackageBytes, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(package.data()), kPackageBytes / 4);
    nginx.setFile(kPath, package);
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash(package, QCryptographicHash::Md5).toHex().toUpper());
    package.clear();
    GlobalVariable::gs_downloadserver = nginx.host();
    updateInterface* updater = updateInterface::Instance();
    const QString local = SystemPaths::map("./Corvianta_606.7z");
    const QString curlCopy = root.path() + "/curl.7z";

    QVector<double> product, curl, digest, md5sum;
    for (int round = 0; round < kRounds; ++round) {
        QFile::remove(local);
        UpdateKeys::setSize(UPDATE_H606, 0);
        product << timed([&] {
            // An event loop that ends with the download (QTest::qWaitFor
            // would sleep between its rounds of events).
            QEventLoop loop;
            QObject::connect(updater, &updateInterface::Signals_fileDownloadFinished, &loop,
                             &QEventLoop::quit);
            QObject::connect(updater, &updateInterface::Signals_updateFailed, &loop,
                             &QEventLoop::quit);
            if (!updater->downloadServerFile(UPDATE_H606, QStringLiteral("0105")))
                return false;
            loop.exec();
            return QFileInfo(local).size() == kPackageBytes;
        });
        QFile::remove(curlCopy);
        curl << timed([&] {
            return runs("curl", {"-s", "-o", curlCopy, "http://" + nginx.host() + kPath});
        });
        QString ours;
        digest << timed([&] {
            ours = PackageStaging::digestOfFile(local);
            return ours == expected;
        });
        md5sum << timed([&] {
            QByteArray out;
            return runs("md5sum", {local}, &out) &&
                   QString::fromLatin1(out.left(32)).toUpper() == expected;
        });
    }
    if (std::min({*std::min_element(product.begin(), product.end()),
                  *std::min_element(curl.begin(), curl.end()),
                  *std::min_element(digest.begin(), digest.end()),
                  *std::min_element(md5sum.begin(), md5sum.end())}) < 0) {
        std::printf("a round failed: download %d, curl %d, digest %d, md5sum %d (ms, -1 failed)\n",
                    int(product.last()), int(curl.last()), int(digest.last()), int(md5sum.last()));
        return 1;
    }
    std::printf("%-60s %10.1f ms\n", "downloadServerFile, 64 MB from nginx, median",
                median(product));
    std::printf("%-60s %10.1f ms\n", "curl, the same file, median", median(curl));
    std::printf("%-60s %10.2f\n", "download / curl (target <= 1.5)",
                median(product) / median(curl));
    std::printf("%-60s %10.1f ms\n", "PackageStaging::digestOfFile, 64 MB, median", median(digest));
    std::printf("%-60s %10.1f ms\n", "md5sum, the same file, median", median(md5sum));
    std::printf("%-60s %10.2f\n", "digest / md5sum (target <= 2)", median(digest) / median(md5sum));
    return 0;
}
