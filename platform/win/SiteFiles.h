// Who may read a site's files. A site (its NUVO_HOME folder) belongs to the account that set it
// up and, when the set-up named one, to a group of the site's clerks; never to everyone:
//
//   folder              files        when
//   0700                0600         the site has no clerks' group
//   2770 (group: ours)  0660         the site has one (the set-gid bit hands it to new entries)
//
// A site is a group's only when its set-up was told so, and then its folder says it: 2770, set-gid
// with the group's full rights and nothing for others. A folder the account made beforehand
// (0755 under the usual umask, 2775 in a set-gid folder, its primary group's) is the account's
// own. The site's folder itself is the guard for files made
// later by ordinary means; the folders its clerks share (journals, logs, prints) and the files
// that hold slips or secrets of their own (failure logs) are made with these modes, whatever the
// umask of the program that makes them.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace win {

// The clerks' group of the site in `home`: its folder's group when the folder is set-gid, gives
// its group every right and others none (as setup leaves a group's site), else none.
std::optional<gid_t> SiteGroup(const std::string& home);

// The mode of a new file of the site (table above).
mode_t SiteFileMode();
// The mode of a new folder of the site (table above).
mode_t SiteFolderMode();

// Sets the process's umask for the site in NUVO_HOME (077, or 007 on a group's site), so that
// what any part of a clerk's program makes with the default modes is the site's and nobody
// else's, and every clerk of the group may use it.
void UseSiteUmask();

// Makes every missing folder of `path` with SiteFolderMode(), the umask notwithstanding, so
// that every clerk of a group's site may make files in it whoever made it first; answers `path`.
// Throws std::system_error naming the folder that could not be made.
std::string MakeSiteFolders(const std::string& path);

// Gives every folder and file under `home` (the folder itself included) to the owner alone or to
// `group` too: others lose every right, the group gets the owner's and folders the set-gid bit
// (what the system creates ends with the modes above); links are left as they are and not
// followed. An entry another clerk made that gives others nothing is left as its owner made it
// when this account may not change it. Throws std::runtime_error naming the entry that could not
// be changed.
void RestrictSite(const std::string& home, std::optional<gid_t> group);

// The group named `name`; throws std::runtime_error when there is none.
gid_t GroupNamed(const std::string& name);

// Appends `bytes` to the file `path` in one write, creating it with SiteFileMode() and `header`
// first when it is new: never through a link planted at its name, and only to a plain file.
// False when the file cannot be opened or written.
bool AppendSiteFile(const std::string& path, std::string_view bytes, std::string_view header);

}  // namespace win
