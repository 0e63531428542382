/*
 * Merges a form and the chain of forms it extends into one JSON object. WholeForm parses the text
 * and starts Resolved, which calls itself for the extended form before it lays the extending
 * form's keys over the result, so changes run from the deepest form outwards. Within one form the
 * order is fixed: own keys, then "set" through Changed, then "add".
 */
#include "platform/components/screens/FormInheritance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>

namespace components {
namespace {

// Forms extend forms; a longer chain is a circle.
constexpr int kLongestChain = 8;

QJsonObject ParseObject(const std::string& json, const std::string& file) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  if (error.error != QJsonParseError::NoError) {
    const auto before = json.substr(0, static_cast<size_t>(std::max(0, error.offset)));
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    throw FormError(file + ": line " + std::to_string(line) + ": " +
                    error.errorString().toStdString());
  }
  if (!document.isObject())
    throw FormError(file + ": a form is one JSON object");
  return document.object();
}

// `changes` applied to every object with an id in `value`; the ids met are added to `met`.
QJsonValue Changed(const QJsonValue& value, const QJsonObject& changes, QStringList& met) {
  if (value.isArray()) {
    QJsonArray changed;
    for (const QJsonValue& item : value.toArray())
      changed.append(Changed(item, changes, met));
    return changed;
  }
  if (!value.isObject())
    return value;
  QJsonObject object = value.toObject();
  // Inner values are changed before the object itself, so keys a change puts in are not searched
  // for ids in the same pass. Objects sharing an id are all changed.
  for (auto it = object.begin(); it != object.end(); ++it)
    it.value() = Changed(it.value(), changes, met);
  if (const QString id = object.value(QStringLiteral("id")).toString();
      !id.isEmpty() && changes.contains(id)) {
    met.append(id);
    const QJsonObject keys = changes.value(id).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it)
      object.insert(it.key(), it.value());
  }
  return object;
}

// The whole form of `own`: the form it extends with its keys over them.
QJsonObject Resolved(const QJsonObject& own, const std::string& file,
                     const FormDescription::FormReader& readForm, int depth) {
  const QString base = own.value(QStringLiteral("extends")).toString();
  // A form that extends nothing is returned as it stands; "set" and "add" are acted on only over
  // an extended form.
  if (base.isEmpty())
    return own;
  // The first form has depth 0, so eight steps of "extends" pass and a ninth throws. A form
  // extending itself is read eight times before it ends here.
  if (depth >= kLongestChain)
    throw FormError(file + ": forms extend each other in a circle");
  const std::string name = base.toStdString();
  if (name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") !=
      std::string::npos) {
    throw FormError(file + ": \"extends\" names a form file of the forms folder");
  }
  QJsonObject whole =
      Resolved(ParseObject(readForm(name), name + ".json"), name + ".json", readForm, depth + 1);
  whole.remove(QStringLiteral("extends"));
  for (auto it = own.begin(); it != own.end(); ++it) {
    // These three direct this merge and are no content of the form; copied along, they would show
    // up as keys of the whole form.
    if (it.key() == QStringLiteral("extends") || it.key() == QStringLiteral("set") ||
        it.key() == QStringLiteral("add"))
      continue;
    // "body" is merged one level deep, while other keys replace the extended form's value
    // entirely. {"a": 1, "b": 2} under {"b": 3} gives {"a": 1, "b": 3}; an array or object inside
    // the body is still replaced whole.
    if (it.key() == QStringLiteral("body") && whole.value(QStringLiteral("body")).isObject() &&
        it.value().isObject()) {
      QJsonObject body = whole.value(QStringLiteral("body")).toObject();
      const QJsonObject keys = it.value().toObject();
      for (auto key = keys.begin(); key != keys.end(); ++key)
        body.insert(key.key(), key.value());
      whole.insert(QStringLiteral("body"), body);
    } else {
      whole.insert(it.key(), it.value());
    }
  }
  if (const QJsonValue set = own.value(QStringLiteral("set")); set.isObject()) {
    // A change of an element the form does not have is a mistake, never nothing.
    QStringList met;
    // Runs after the own keys and before "add", so "set" reaches elements the own keys brought in
    // but not those added below.
    whole = Changed(whole, set.toObject(), met).toObject();
    for (const QString& id : set.toObject().keys()) {
      if (!met.contains(id))
        throw FormError(file + ": \"set\" names no element of the form: \"" + id.toStdString() +
                        "\"");
    }
  }
  // "add": elements put after the other form's ({"header": [...], "page": [...]}).
  const QJsonObject add = own.value(QStringLiteral("add")).toObject();
  for (auto it = add.begin(); it != add.end(); ++it) {
    // A key the form lacks reads as an empty array, so "add" can also start a new list. [a, b]
    // with [c] added becomes [a, b, c].
    QJsonArray elements = whole.value(it.key()).toArray();
    for (const QJsonValue& element : it.value().toArray())
      elements.append(element);
    whole.insert(it.key(), elements);
  }
  return whole;
}

}  // namespace

QJsonObject WholeForm(const std::string& json, const std::string& file,
                      const FormDescription::FormReader& readForm) {
  return Resolved(ParseObject(json, file), file, readForm, 0);
}

}  // namespace components
