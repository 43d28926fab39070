// The files a new data folder starts with, taken from the installed data
// (PREFIX/share/bn4400): the two graphics back-end files the start-up check
// looks for, and the starter rosters as CSV (rosters/ECW.csv, WWF.csv, WCW.csv,
// FED.csv and champions.csv).
//
// A graphics file is given when the data folder lacks it. The starter rosters
// are given only to a folder that holds none of the roster files (the four
// roster files, the size file and the champions file): they are imported into
// a scratch folder inside the data folder and then moved in one by one, each
// only where no file of that name is, so a file already there is never
// replaced and a refused CSV gives no roster file at all. The scratch folder
// is removed afterwards and the current folder is left as it was.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bn {

enum class StarterRosters { kGive, kLeaveOut };

// What was done: the files given (in the order given) and, for anything that
// could not be given, a note saying why.
struct StarterReport {
    std::vector<std::string> given;
    std::vector<std::string> problems;
};

// The roster files whose absence makes a folder new.
const std::vector<std::string>& RosterFileNames();

// Gives the existing folder `dataFolder` what it lacks from `installedData`.
// A file error while the rosters are imported ends the program with the
// run-time I/O error, as everywhere in the game.
StarterReport GiveStarterFiles(const std::filesystem::path& dataFolder, const std::filesystem::path& installedData,
                               StarterRosters rosters = StarterRosters::kGive);

}  // namespace bn
