/*
 * Finds a form's JSON file on disk, reads it and hands its text to FormDescription::Parse. Find
 * tries the file named after program and format first, then the name TableForm gives, and both
 * ways end in Load. Forms, the forms they extend and the table are read through ReadForm, so one
 * size limit and one set of errors holds for them. Nothing is kept between calls, so a changed
 * file counts from the next Find on.
 */
#include "platform/components/screens/FormFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/win/Folders.h"

namespace components {
namespace {

// A form is a page of text; anything much larger is no form.
constexpr std::uintmax_t kLargestForm = 1 << 20;

std::string ReadForm(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload does not throw for a missing or unreadable file, so callers meet a
  // FormError with the file's name instead of a filesystem_error.
  const auto size = std::filesystem::file_size(path, error);
  if (error)
    throw FormError(path.filename().string() + ": the form file cannot be read");
  if (size > kLargestForm)
    throw FormError(path.filename().string() + ": the form file is too large to be a form");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a file that has a size but would not open. An empty file passes and comes back as "".
  if (!in && !in.eof())
    throw FormError(path.filename().string() + ": the form file cannot be read");
  return text.str();
}

// The form file the format table names for `format` of `programId`, "" when it names none.
std::string TableForm(const std::filesystem::path& folder, const std::string& programId,
                      int32_t format) {
  const std::filesystem::path table = folder / FormFiles::kFormatTable;
  if (!std::filesystem::exists(table))
    return {};
  const std::string text = ReadForm(table);
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
  if (!document.isObject())
    throw FormError(std::string(FormFiles::kFormatTable) + ": the format table is no JSON object");
  const QJsonValue program = document.object().value(QString::fromStdString(programId));
  // An unknown program gives an undefined value, whose toObject() is empty, so it ends at the same
  // "names none" as an unknown format. Keys are plain decimal: format 7 is looked up as "7", not
  // "007".
  const QJsonValue name = program.toObject().value(QString::number(format));
  if (name.isUndefined())
    return {};
  const std::string file = name.toString().toStdString();
  // A null or a number under the key is an error, not "no form". Separators and a leading dot are
  // refused because the name is joined to the forms folder.
  if (!name.isString() || file.empty() || file.find_first_of("/\\") != std::string::npos ||
      file.starts_with(".")) {
    throw FormError(std::string(FormFiles::kFormatTable) + ": " + programId + " " +
                    std::to_string(format) + " names no form file of the forms folder");
  }
  return file + ".json";
}

}  // namespace

std::string FormFiles::Folder() {
  return (std::filesystem::path(win::NuvoHome()) / std::string(kFormFolder)).string();
}

FormDescription FormFiles::Load(const std::string& path) {
  const std::filesystem::path file(path);
  const std::filesystem::path folder = file.parent_path();
  return FormDescription::Parse(ReadForm(file), file.filename().string(),
                                [&](const std::string& name) {
                                  const std::filesystem::path base = folder / (name + ".json");
                                  // Tested before reading so that a wrong "extends" is reported as
                                  // a missing file, not as one that cannot be read.
                                  if (!std::filesystem::exists(base))
                                    throw FormError(name + ".json: no such form file");
                                  return ReadForm(base);
                                });
}

std::optional<FormDescription> FormFiles::Find(const std::string& programId, int32_t format) {
  const std::string name = programId + "-" + std::to_string(format) + ".json";
  const std::filesystem::path path = std::filesystem::path(Folder()) / name;
  if (!std::filesystem::exists(path)) {
    const std::string mapped = TableForm(Folder(), programId, format);
    if (mapped.empty())
      return std::nullopt;
    const std::filesystem::path form = std::filesystem::path(Folder()) / mapped;
    if (!std::filesystem::exists(form))
      throw FormError(std::string(kFormatTable) + ": " + mapped + ": no such form file");
    return Load(form.string());
  }
  FormDescription form = Load(path.string());
  // Checked for a format's own file only: a form reached through the table belongs to another
  // format by design, so the same test there would refuse it.
  if (form.program != programId || form.format != format) {
    throw FormError(name + ": the file holds the form of format " + std::to_string(form.format) +
                    " of \"" + form.program + "\"");
  }
  return form;
}

}  // namespace components
