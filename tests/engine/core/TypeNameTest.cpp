/*
 * Checks that a short type name read straight from mangled text equals the one obtained through
 * the demangler, and that text the reader cannot handle comes back unchanged. The small types
 * declared first supply names from a nested namespace, an unnamed one and the global one, plain
 * and as templates.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace outer::inner {
struct Plain {};
template <class T>
struct Box {
  // A type nested in a template instance, so that a name continues after the template arguments.
  struct Lid {};
};
}  // namespace outer::inner

namespace {
struct Hidden {};
}  // namespace

struct Global {};
template <class T, int N>
struct GlobalTemplate {};

namespace {

// The web build reads short names without the demangler: for every form it reads, it must
// give what the demangler path gives here.
TEST(TypeNameTest, TheReaderAgreesWithTheDemanglerOnTheFormsItReads) {
  // Pointers to type_info can be kept in a table because the objects live until the program ends.
  // A new form taught to the reader belongs here.
  const std::type_info* types[] = {
      &typeid(int), &typeid(unsigned long long), &typeid(float), &typeid(bool), &typeid(char),
      &typeid(std::nullptr_t), &typeid(char16_t),
      &typeid(const char*), &typeid(int*), &typeid(const int* const*),
      &typeid(std::string), &typeid(std::vector<int>), &typeid(std::map<std::string, std::vector<float>>),
      &typeid(std::unique_ptr<Global>), &typeid(std::type_info), &typeid(std::bad_alloc),
      &typeid(Global), &typeid(Global*), &typeid(const Global*), &typeid(GlobalTemplate<Global, 3>),
      &typeid(GlobalTemplate<int, 1>*),
      &typeid(outer::inner::Plain), &typeid(const outer::inner::Plain*), &typeid(outer::inner::Box<int>),
      &typeid(outer::inner::Box<outer::inner::Plain>::Lid), &typeid(Hidden), &typeid(Hidden*),
  };
  for (const std::type_info* type : types) {
    EXPECT_EQ(engine::ShortNameOfMangled(type->name()), engine::ShortTypeName(*type)) << type->name();
  }
}

TEST(TypeNameTest, FormsTheReaderDoesNotReadKeepTheirMangledText) {
  struct Local {};
  for (const char* mangled : {"A3_i", "FivE", "NS_3FooE", "N3Foo", "3Fo", ""}) {
    EXPECT_EQ(engine::ShortNameOfMangled(mangled), mangled);
  }
  // A type declared inside a function is also left in its mangled form.
  EXPECT_EQ(engine::ShortNameOfMangled(typeid(Local).name()), typeid(Local).name());
}

}  // namespace
