/*
 * Supplies two fixed sample texts, a running legend and a tab-separated table, which between them
 * run through a wide range of markup codes. Neither function takes input or keeps state, so a
 * caller gets the same bytes every time.
 */
#pragma once
// A legend and a table that use the whole markup, as the atlas's texts do.

#include <string>

namespace legend::test {

inline std::string ShowcaseLegend()
{
    // The adjacent literals join into one string, so dropping a \r\n would merge two lines. A
    // doubled backslash in the source is one in the text. A hex escape takes in all hex digits
    // that follow, so the blank in "\xBB arrow" must stay, or the "a" would become part of the
    // number.
    return "\\Z\\fFig. 214\\n  Arteria carotis communis, right side\r\n"
           "\\~_\\kView from lateral\\n\r\n"
           "\\NThe \\^-3;common carotid artery\\! divides at the level of \\^-7;C4\\! into the "
           "\\^215;internal\\! and \\^216b;external carotid artery\\! (see also \\^12;Fig. 12\\!).\r\n"
           "1.\\\t3;\\fBifurcation:\\n the sinus caroticus lies in the wall of the internal carotid artery and "
           "holds pressure receptors.\r\n"
           "2.\\\t3;\\uGlomus caroticum\\n: chemoreceptors for O\\t2 and CO\\t2, about 5 mm\\h2 in size.\r\n"
           "\\rClinical note:\\1 pressure on the sinus lowers the pulse (\\ya-receptors, \\yb-blockers, "
           "\\y\xB3 40 mmHg).\r\n"
           "Colours: \\2black \\3maroon \\4green \\5olive \\6navy \\7purple \\8teal \\9silver\\1 and \\0hidden\\1.\r\n"
           "Signs: \\m male, \\w female, A \\= B; o\\\xAF overline, o\\\xAC short, a\\\xBB arrow, b\\\xAB back, "
           "e\\+ plus, i\\. dot, u\\' over, x\\: colon, bar\\/ and back\\zstep.\r\n"
           "\\{This text is hidden.}Closing line after hidden text";
}

inline std::string ShowcaseTable()
{
    // Real tabs part the cells and \r\n ends a row. Rows differ in their cell count: the head row
    // has four cells, "Range of motion" two.
    return "\\>\\D-32,20,20,14;\\#;\\fMuscle\t\\#;Origin\t\\#;Insertion\t\\#;Nerve\\n\r\n"
           "\\|m5M. sternocleidomastoideus\t\\&Tsternum, clavicle\tmastoid process\tN. XI\r\n"
           "\\|m5M. trapezius\t\\&>occipital bone\tspine of scapula\tN. XI\r\n"
           "\\|m5M. omohyoideus\t\\&Lupper border\thyoid bone\tansa\r\n"
           "\\~m\r\n"
           "Range of motion\t\\-B2\r\n"
           "Share of fibres\t\\-51\t\\-31\t\\-91\r\n"
           "\\#-;sunken cell\t\\#-LO;half box\t\\#ru;right, under\t\\-N-marked\r\n"
           "\\|A1\\&Sone row\t\\&2braces\t\\&<tip left\t\\&\\end\r\n"
           "\\|V1\\|o2x\t\\-L1left arrow\t\\-R1right arrow\t\\-Z1\r\n"
           "\\<Wrapping again: \\m\\w \\= and a very long closing line that has to wrap at the pane's edge.";
}

} // namespace legend::test
