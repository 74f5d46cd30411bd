/*
 * Turns lesson text into one stretch of 16-bit samples by giving Latin words and everything else
 * to two espeak-ng voices in turn. speak() cleans the text, cuts it into runs, synthesises them in
 * order and joins the trimmed results. The library delivers audio to a plain callback, so the
 * buffer being filled is reached through the global g_target, which speak() sets around each
 * synthesis; two calls must not overlap. The constructor starts the library and tries both voices;
 * if that fails, speak() returns no samples.
 */
#include "Narration.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <espeak-ng/speak_lib.h>

namespace {
constexpr const char* kMandarin = "cmn-latn-pinyin";
constexpr const char* kEnglish = "en";
constexpr int kWordsPerMinute = 185;

std::vector<int16_t>* g_target = nullptr;

int collect(short* wav, int count, espeak_EVENT*)
{
    // espeak-ng marks the end of a synthesis with a call whose wav is null.
    if (wav && g_target && count > 0)
        g_target->insert(g_target->end(), wav, wav + count);
    // Zero lets the synthesis go on; one would abort it.
    return 0;
}

// Cuts the silence espeak-ng puts before and after a run.
void trim(std::vector<int16_t>& s, int keepMs)
{
    constexpr int kQuiet = 300;
    size_t first = 0;
    while (first < s.size() && std::abs(s[first]) < kQuiet)
        ++first;
    size_t last = s.size();
    while (last > first && std::abs(s[last - 1]) < kQuiet)
        --last;
    // 40 ms at 22050 Hz are 882 samples, left on each side where the run has that many. A run that
    // is quiet throughout shrinks to at most its last 882.
    const size_t keep = size_t(Narrator::kRate) * size_t(keepMs) / 1000;
    first = first > keep ? first - keep : 0;
    last = std::min(s.size(), last + keep);
    s = std::vector<int16_t>(s.begin() + qsizetype(first), s.begin() + qsizetype(last));
}
}  // namespace

Narrator::Narrator()
{
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 500, nullptr, 0);
    // The call returns the sample rate, or a negative code on failure, so one comparison catches
    // both.
    if (rate != kRate) {
        m_error = QStringLiteral("espeak-ng could not start (rate %1)").arg(rate);
        return;
    }
    espeak_SetSynthCallback(collect);
    // Proves that both voices exist and leaves Mandarin selected.
    m_ready = useVoice(kMandarin) && useVoice(kEnglish) && useVoice(kMandarin);
    if (!m_ready)
        m_error = QStringLiteral("espeak-ng has no voice \"%1\" (package espeak-ng-data)").arg(QLatin1String(kMandarin));
}

bool Narrator::useVoice(const char* name)
{
    if (m_voice == QLatin1String(name))
        return true;
    if (espeak_SetVoiceByName(name) != EE_OK)
        return false;
    // Set after every switch, so both voices speak at the same pace.
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    m_voice = QLatin1String(name);
    return true;
}

QString Narrator::spokenText(const QString& text)
{
    QString t = text;
    // Quotation marks and brackets are not read; arrows and slashes between
    // menu names are a pause.
    static const QRegularExpression quiet(QStringLiteral("[“”‘’\"「」『』《》【】]"));
    t.remove(quiet);
    t.replace(QStringLiteral("→"), QStringLiteral("，"));
    t.replace(QStringLiteral("…"), QStringLiteral("，"));
    return t.simplified();
}

std::vector<int16_t> Narrator::speak(const QString& text)
{
    std::vector<int16_t> out;
    if (!m_ready)
        return out;
    // Runs of Latin letters (with the marks inside addresses) for the English
    // voice; everything else, numbers too, for the Mandarin one.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z][A-Za-z0-9.@:/_\\-+]*[A-Za-z0-9]|[A-Za-z]"));
    const QString spoken = spokenText(text);
    struct Run {
        QString text;
        bool english;
    };
    QList<Run> runs;
    qsizetype at = 0;
    for (auto it = latin.globalMatch(spoken); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart() > at)
            runs << Run{spoken.mid(at, m.capturedStart() - at), false};
        runs << Run{m.captured(), true};
        at = m.capturedEnd();
    }
    if (at < spoken.size())
        runs << Run{spoken.mid(at), false};

    for (const Run& run : runs) {
        // The blank between two English words is a run of its own: "File Open" gives "File", " "
        // and "Open".
        if (run.text.trimmed().isEmpty())
            continue;
        std::vector<int16_t> samples;
        g_target = &samples;
        useVoice(run.english ? kEnglish : kMandarin);
        const QByteArray utf8 = run.text.toUtf8();
        // The size counts the terminating zero, hence the + 1.
        espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     nullptr);
        // samples is a local buffer, so the synthesis must be over before g_target is cleared.
        espeak_Synchronize();
        g_target = nullptr;
        // Runs join with a short breath; the pauses inside a run are espeak-ng's.
        trim(samples, 40);
        out.insert(out.end(), samples.begin(), samples.end());
    }
    return out;
}
