/*
 * Answers the registration lookups from memory, so a test decides what the user would have picked.
 * A test sets the choice with Escolhe on lookups; SetUp registers that same object under the
 * display's class name, so code creating the display by that name reaches it. A lookup counts the
 * call and, with a choice set, copies code and text into the caller's object; with an empty code
 * it answers as if nothing was chosen. The registration lasts from SetUp to TearDown.
 */
#pragma once
// The base of the product reports' tests: the report library's base and
// the registration lookups stood in by a display that hands back what a
// test chose.

#include <reports/tests/RelatoriosTest.h>

#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <domain/tests/FalsosInterfaces.h>

#include <com/Registry.h>
#include <report/Viewer.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>
#include <vector>

using Textos = std::vector<std::string>;

class LookupsProdutos : public Falso<cIDisplayCadastros> {
public:
    bool ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>> p, bool, const std::string&) override {
        ++chamadas;
        if (!codigo.empty()) {
            (*p)->Codigo = codigo;
            (*p)->Descricao = texto;
        }
        return !codigo.empty();
    }
    bool ConsultaGrupoProduto(bool, RefOpcional<std::shared_ptr<cDPGrupo>> g) override {
        ++chamadas;
        if (!codigo.empty()) {
            (*g)->Codigo = codigo;
            (*g)->Nome = texto;
        }
        return !codigo.empty();
    }
    std::string ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>> f) override {
        ++chamadas;
        // Taken before the choice overwrites it: a caller arriving with 7 while "12" is chosen
        // leaves codigoPedido at 7 and Codigo at 12. The caller's object must already exist, even
        // when nothing is chosen.
        codigoPedido = (*f)->Codigo;
        if (codigo.empty()) return {};
        (*f)->Codigo = std::stoi(codigo);
        (*f)->DPPessoa()->RazaoSocial = texto;
        // The text goes back as chosen, so "007" returns "007" while Codigo becomes 7. std::stoi
        // throws on a code that doesn't start with a number, so the people lookups need numeric
        // choices.
        return codigo;
    }
    bool ConsultaFuncionario(bool, RefOpcional<std::shared_ptr<cDPFuncionario>> f, bool,
                             const std::string&) override {
        ++chamadas;
        codigoPedido = (*f)->Codigo;
        if (codigo.empty()) return false;
        (*f)->Codigo = std::stoi(codigo);
        (*f)->DPPessoa()->RazaoSocial = texto;
        return true;
    }
    bool ConsultaCliente(bool, RefOpcional<std::shared_ptr<cDPCliente>> c, bool) override {
        ++chamadas;
        codigoPedido = (*c)->Codigo;
        if (codigo.empty()) return false;
        (*c)->Codigo = std::stoi(codigo);
        (*c)->DPPessoa()->RazaoSocial = texto;
        return true;
    }
    std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro& tipo, RefOpcional<bool>) override {
        ++chamadas;
        tipoPedido = static_cast<int>(tipo);
        if (codigo.empty()) return nullptr;
        auto r = std::make_shared<cDPRetornoConsulta>();
        r->Codigo = codigo;
        r->Descricao = texto;
        return r;
    }
    void Escolhe(std::string c, std::string t = "X") {
        codigo = std::move(c);
        texto = std::move(t);
    }

    std::string codigo, texto;
    // Stays at -1 until a supplier, employee or client lookup runs; the product, group and general
    // ones leave it alone.
    int32_t codigoPedido = -1;
    int tipoPedido = 0;
    int chamadas = 0;
};

class RelatoriosProdutosTest : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        // The factory holds its own shared pointer and hands out the one object each time, so
        // counts from several creations add up in it.
        registro = std::make_unique<com::ScopedClassRegistration>("Fenrow.cDisplayCadastros",
                                                                  [c = lookups] { return rt::ObjectPtr(c); });
    }
    void TearDown() override {
        // Ends the registration before the base undoes its own set-up, the reverse of the order in
        // SetUp.
        registro.reset();
        RelatoriosTest::TearDown();
    }

    std::shared_ptr<LookupsProdutos> lookups = std::make_shared<LookupsProdutos>();
    std::unique_ptr<com::ScopedClassRegistration> registro;
};
