#pragma once
// The persistence manager's one recordset as a reader holds it: closed when
// the reader leaves its scope (also when it raised), so the manager's next
// query can open it again.
//
//     RegistroFechado rs(Gerente().AbreConsulta(sql));
//     for (; rs && !rs->Eof(); rs->MoveNext()) ...

#include <ado/Recordset.h>

#include <exception>
#include <memory>
#include <utility>

class RegistroFechado {
public:
    explicit RegistroFechado(std::shared_ptr<ado::Recordset> rs) : rs_(std::move(rs)) {}
    ~RegistroFechado() {
        try {
            if (rs_) rs_->Close();
        } catch (const std::exception&) {
            // Leaving scope must not throw; a recordset that cannot close is gone with its connection.
        }
    }
    RegistroFechado(const RegistroFechado&) = delete;
    RegistroFechado& operator=(const RegistroFechado&) = delete;

    explicit operator bool() const { return rs_ != nullptr; }
    ado::Recordset* operator->() const { return rs_.get(); }
    ado::Recordset& operator*() const { return *rs_; }

private:
    std::shared_ptr<ado::Recordset> rs_;
};
