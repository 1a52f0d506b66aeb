// The page's second program, vantor-extras (cmake/web.cmake): vantor_core's page
// bindings that its export list names, and what they call. This file adds nothing
// of its own; the module needs a source to be a target.
