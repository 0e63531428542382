// Who may read a site's files. A site (its NUVO_HOME folder) belongs to the account that set it
// up and, when the set-up named one, to a group of the site's clerks; never to everyone:
//
//   folder              files        when
//   0700                0600         the site has no clerks' group
//   2770 (group: ours)  0660         the site has one (the set-gid bit hands it to new entries)
//
// The site's folder itself is the guard for files made later by ordinary means; the files that
// hold slips or secrets of their own (failure logs) are created with these modes too.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace win {

// The clerks' group of the site in `home`: its folder's group when the folder gives its group
// rights, else none.
std::optional<gid_t> SiteGroup(const std::string& home);

// The mode of a new file of the site (table above).
mode_t SiteFileMode();

// Gives every folder and file under `home` (the folder itself included) to the owner alone or to
// `group` too: others lose every right, the group gets the owner's and folders the set-gid bit
// (what the system creates ends with the modes above); links are left as they are and not
// followed. Throws std::runtime_error naming the entry that could not be changed.
void RestrictSite(const std::string& home, std::optional<gid_t> group);

// The group named `name`; throws std::runtime_error when there is none.
gid_t GroupNamed(const std::string& name);

// Appends `bytes` to the file `path` in one write, creating it with SiteFileMode() and `header`
// first when it is new: never through a link planted at its name, and only to a plain file.
// False when the file cannot be opened or written.
bool AppendSiteFile(const std::string& path, std::string_view bytes, std::string_view header);

}  // namespace win
