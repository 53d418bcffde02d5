#pragma once

#include <QString>

// Why a list or picture file could not be used; shown to the user as it is.
struct FileProblem {
    QString file;    // full path of the file concerned
    QString problem; // one plain sentence, e.g. "it holds only 9 names; 10 are needed"
};
