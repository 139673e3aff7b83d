#pragma once
// A legend of about 20 KB, as long as the longest of the full-size atlas:
// running text with links, styles and one-character fonts, hanging
// paragraphs, and a table with rules, boxes and braces.

#include <string>

namespace legend::bench {

inline std::string LongLegend()
{
    std::string text = "\\Z\\fFig. 1187\\n  Regions of the neck, overview\r\n\\~_\\kView from lateral\\n\r\n";
    for (int k = 1; text.size() < 14000; ++k) {
        const std::string n = std::to_string(k);
        text += n + ".\\\t3;\\fTrigonum " + n + ":\\n bounded by the \\^-" + n + ";anterior border\\! of the "
                "\\^" + std::to_string(1000 + k) + "b;M. sternocleidomastoideus\\!, the \\kvenous angle\\n and "
                "the \\uinferior belly\\n; it holds the \\rA. carotis communis\\1 (about 8 mm\\h2), the V. jugularis "
                "interna and the N. vagus (\\ya-fibres, pO\\t2 receptors, \\y\xB3 40 mmHg) with their branches.\r\n";
    }
    text += "\\>\\D-26,14,14,12;\\#;\\fMuscle\t\\#;Origin\t\\#;Insertion\t\\#;Nerve\\n\r\n\\~m\r\n";
    for (int k = 1; text.size() < 20000; ++k) {
        const char* brace = k % 3 == 1 ? "\\&T" : k % 3 == 2 ? "\\&>" : "\\&L";
        text += "\\|m5M. scalenus " + std::to_string(k) + "\t" + brace + "tubercle C" + std::to_string(k % 7 + 1) +
                "\tfirst rib\t\\-51C" + std::to_string(k % 8 + 1) + "\r\n";
    }
    return text;
}

} // namespace legend::bench
