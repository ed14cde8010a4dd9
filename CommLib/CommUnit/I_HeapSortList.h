// The interface of the sorted list of Name=Value text items: kept in name
// order so that names are found by bisection, filled one by one or in bulk
// inside a write block that sorts once at its end.
#pragma once

#include <string>
#include <string_view>

class IHeapSortList {
 public:
  virtual ~IHeapSortList() = default;

  virtual int GetCount() const = 0;
  virtual const std::string& GetItems(int Index) const = 0;
  virtual std::string GetNames(int Index) const = 0;
  virtual std::string GetValues(std::string_view Name) const = 0;
  virtual std::string GetValueOfIndex(int Index) const = 0;
  virtual void SetValues(std::string_view Name, std::string_view Value) = 0;
  virtual void SetText(std::string_view Value) = 0;
  virtual std::string GetText() const = 0;
  virtual void SetValueOfIndex(int Index, std::string_view Value) = 0;
  virtual bool Exists(std::string_view Name) const = 0;
  virtual int IndexOfName(std::string_view Name) const = 0;
  virtual int Seek(std::string_view Text) const = 0;
  virtual void Clear() = 0;
  virtual void Add(std::string Item) = 0;
  virtual void Delete(int Index) = 0;
  virtual void BeginWrite() = 0;
  virtual void EndWrite(bool IsSorted) = 0;
};
