// Synthesises the start sound:  mkwav OUTDIR  ->  OUTDIR/sound/start.wav
// A soft three-note bell chime (G5, C6, E6), 1.2 s, 16-bit PCM mono 22050 Hz.
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 1.2;
constexpr double kPi = 3.14159265358979323846;

// The chime is the sum of such notes, each delayed by its start and weighted by its gain before
// the mix is scaled.
struct Note {
    double start;  // seconds
    double freq;   // Hz
    double gain;
};

// One struck bell: a fundamental with a few partials that die away faster,
// the inharmonic ones quickest, which gives the glassy ring.
double bell(double t, double f)
{
    // The mixing loop passes t minus the note's start, so a note that has not been struck yet
    // arrives with a negative time and must stay silent.
    if (t < 0)
        return 0;
    // Rises from 0 to 1 within 6 ms, about 132 samples, so the strike does not click.
    const double attack = std::min(1.0, t / 0.006);
    const double w = 2 * kPi * f * t;
    return attack * (1.00 * std::sin(w) * std::exp(-t * 3.4) +
                     0.32 * std::sin(2.0 * w) * std::exp(-t * 6.5) +
                     0.10 * std::sin(2.76 * w) * std::exp(-t * 10.0) +
                     0.05 * std::sin(5.40 * w) * std::exp(-t * 16.0));
}

// The stream must already be set to little endian, as WAV requires; QDataStream writes big endian
// by default. writeRawData puts down the four-letter tags without a length prefix.
void writeWav(QDataStream& out, const std::vector<qint16>& samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 44 header bytes minus 8 are 36. With 26460
    // samples dataBytes is 52920 and this field 52956.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    // In order: chunk length 16, format 1 (PCM), one channel, sample rate, bytes per second
    // (44100), bytes per sample frame, bits per sample. The values must agree with each other if
    // the format changes.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint16 s : samples)
        out << s;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: mkwav OUTDIR\n");
        return 2;
    }
    const QString dir = args.at(1) + QStringLiteral("/sound");
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "mkwav: cannot create %s\n", qPrintable(dir));
        return 1;
    }

    const Note notes[] = {{0.00, 783.99, 0.55}, {0.13, 1046.50, 0.50}, {0.26, 1318.51, 0.46}};
    const int n = int(kSeconds * kRate);
    std::vector<double> mix(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const Note& note : notes)
            v += note.gain * bell(t - note.start, note.freq);
        // a quiet octave below under the last note warms the tail
        v += 0.12 * bell(t - 0.26, 659.25);
        mix[std::size_t(i)] = v;
    }

    // fade in and out, then scale to a comfortable peak
    const int fadeIn = kRate / 100, fadeOut = kRate / 4;
    // Not zero, so that a silent mix would not divide by zero when the scale is worked out.
    double peak = 1e-9;
    for (int i = 0; i < n; ++i) {
        double g = 1;
        if (i < fadeIn)
            g = double(i) / fadeIn;
        // Half a cosine over the last 5512 samples: the factor is 1 at sample 20948 and nearly 0
        // at the last one, so the cut tail does not click.
        if (i > n - fadeOut)
            g *= 0.5 * (1 + std::cos(kPi * double(i - (n - fadeOut)) / fadeOut));
        mix[std::size_t(i)] *= g;
        peak = std::max(peak, std::abs(mix[std::size_t(i)]));
    }
    // The peak is taken after the fades, so the loudest sample lands at 62 percent of full scale,
    // about 20316.
    const double scale = 0.62 * 32767 / peak;
    std::vector<qint16> samples(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        samples[std::size_t(i)] = qint16(std::lround(std::clamp(mix[std::size_t(i)] * scale, -32767.0, 32767.0)));

    const QString path = dir + QStringLiteral("/start.wav");
    // Written beside the target first, so that a failed write does not damage an existing
    // start.wav.
    const QString tmpPath = path + QStringLiteral(".tmp");
    QFile file(tmpPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "mkwav: cannot write %s\n", qPrintable(tmpPath));
        return 1;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    writeWav(out, samples);
    file.close();
    // Checked after close(), which writes out what is still buffered.
    if (out.status() != QDataStream::Ok || file.error() != QFile::NoError) {
        std::fprintf(stderr, "mkwav: cannot write %s\n", qPrintable(tmpPath));
        QFile::remove(tmpPath);
        return 1;
    }
    // QFile::rename does not replace an existing file, so the old one has to go first.
    QFile::remove(path);
    if (!QFile::rename(tmpPath, path)) {
        std::fprintf(stderr, "mkwav: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
