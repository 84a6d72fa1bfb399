/*
 * Generates both the mutable and the const VisitFields from one list of names by recursive macro
 * expansion; it needs __VA_OPT__ from C++20.
 */
#pragma once

// Lists a record's fields once, in order: ENGINE_FIELDS(m_Amount, m_Name). The names become the
// JSON keys.
#define ENGINE_PARENS ()
// Each level rescans its argument four times through the next, down to 64 uses of ENGINE_EXPAND1,
// and each rescan can unfold one more name. A list that outruns them leaves macro text that does
// not compile.
#define ENGINE_EXPAND(...) ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_HELPER(macro, __VA_ARGS__)))
// The parentheses arrive one scan late, so the helper is named again only after its own expansion
// has ended; inside it the preprocessor would refuse to expand it.
#define ENGINE_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_HELPER
// m_Amount becomes _visitor("m_Amount", m_Amount);
#define ENGINE_VISIT_FIELD_(name) _visitor(#name, name);
#define ENGINE_FIELDS(...)                                    \
  template <class Visitor>                                    \
  void VisitFields(Visitor&& _visitor) {                      \
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD_, __VA_ARGS__)         \
  }                                                           \
  template <class Visitor>                                    \
  void VisitFields(Visitor&& _visitor) const {                \
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD_, __VA_ARGS__)         \
  }
