#pragma once

/// The versions of the files in the table folder.
struct TableFileInfo {
    int Revision = 0;
    int LocalizeVersion = 0;
};
