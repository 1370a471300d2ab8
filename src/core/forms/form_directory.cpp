#include "core/forms/form_directory.h"

namespace lumetta {

Form* FormDirectory::FindForm(std::string_view name) const {
  for (Form* f : forms_)
    if (f->Name() == name) return f;
  return nullptr;
}

FormDirectory::Found FormDirectory::Resolve(std::string_view name) const {
  if (main_)
    if (const Form::Entry* e = main_->Find(name)) return {main_, e};
  // Menu paths hold ">" and may hold dots in captions ("Fast Convert To.."),
  // so only a dot before any ">" separates a form's name.
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || name.substr(0, dot).find('>') != std::string_view::npos)
    return {};
  Form* form = FindForm(name.substr(0, dot));
  if (!form) return {};
  if (const Form::Entry* e = form->Find(name.substr(dot + 1))) return {form, e};
  return {};
}

}  // namespace lumetta
