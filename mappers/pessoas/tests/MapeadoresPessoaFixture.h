#pragma once
// The mapper test base plus the person registrations and cities emptied.

#include <mappers/testing/MapeadoresTest.h>

#include <rt/Collection.h>

class MapeadoresPessoaTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM funcionario; DELETE FROM fornecedor; DELETE FROM transportadora; "
                  "DELETE FROM cadastro_fabricante; DELETE FROM cadastro_cidades;");
    }

    // The codes of the objects of a collection in order, "1,2,5", each
    // checked to be stored under its code's text.
    template <class T>
    static std::string Codigos(const std::shared_ptr<rt::Collection>& colecao) {
        std::string r;
        for (int32_t i = 1; i <= colecao->Count(); ++i) {
            auto objeto = colecao->ItemAs<T>(rt::Variant(i));
            const std::string codigo = std::to_string(objeto->Codigo);
            if (colecao->ItemAs<T>(rt::Variant(codigo)) != objeto) return "<chave errada " + codigo + ">";
            if (!r.empty()) r += ",";
            r += codigo;
        }
        return r;
    }
};
