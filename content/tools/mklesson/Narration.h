#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// Speech for the lessons through the espeak-ng library: Mandarin for the
// Chinese text and the numbers, English for words in Latin letters.
//
// espeak-ng's voice "cmn" reads the pinyin of many characters as English
// words with tone numbers ("ni three"); its sibling "cmn-latn-pinyin" reads
// them right but spells Latin words as pinyin. So the text is cut into runs
// and each run goes to the voice that reads it right.
class Narrator {
public:
    static constexpr int kRate = 22050;   // espeak-ng's own output rate

    Narrator();
    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }

    // 16-bit mono samples at kRate, without the silence around the speech.
    std::vector<int16_t> speak(const QString& text);

    // The text as it is spoken: marks that would be read out or read wrongly
    // are left out or turned into pauses.
    static QString spokenText(const QString& text);

private:
    bool m_ready = false;
    QString m_error;
    QString m_voice;   // the voice set last
    bool useVoice(const char* name);
};
