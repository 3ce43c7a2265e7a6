#pragma once
// What the report screens' tests read and script alike: a list's entries
// as one text ("a|b|c"), the registration lookup screen answering a fixed
// choice (none while its code is empty) with the kinds it was asked, and
// the steps of a search-filter screen (choose the search, press Enter on a
// condition, Delete a line).
//
//     auto consulta = std::make_shared<ConsultaFalsa>();
//     com::ScopedClassRegistration r{"Fenrow.cDisplayCadastros", [consulta] { return rt::ObjectPtr(consulta); }};

#include <reports/cTelaFiltroPesquisa.h>

#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <ui/Controls.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>
#include <vector>

inline std::string Itens(const ui::ListControl& lista) {
    std::string r;
    for (int i = 0; i < lista.ListCount(); ++i) r += (i ? "|" : "") + lista.List(i);
    return r;
}

class ConsultaFalsa : public cIDisplayCadastros {
public:
    std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro& eConsulta, RefOpcional<bool>) override {
        tipos.push_back(static_cast<int>(eConsulta));
        auto r = std::make_shared<cDPRetornoConsulta>();
        r->Codigo = codigo;
        r->Descricao = descricao;
        return r;
    }
    std::string codigo, descricao;
    std::vector<int> tipos;
};

// "Pesquisar Por", "Nome do campo" and "Critério" chosen by their texts.
inline void Pesquisa(cTelaFiltroPesquisa& t, const char* por, const char* campo, const char* criterio) {
    t.ucboPesquisarPor.SetListIndex(t.ucboPesquisarPor.IndexOfText(por));
    t.ucboNomeCampo.SetListIndex(t.ucboNomeCampo.IndexOfText(campo));
    t.ucboCriterioPesquisa.SetListIndex(t.ucboCriterioPesquisa.IndexOfText(criterio));
}

// The condition typed and Enter pressed in its box.
inline void Enter(cTelaFiltroPesquisa& t, const std::string& texto) {
    ui::user::Focus(t.utxtCondicao);
    t.utxtCondicao.SetText(texto);
    ui::user::PressKey(t, ui::vbKeyReturn);
}

// Delete pressed on the list's line.
inline void Apaga(cTelaFiltroPesquisa& t, int linha) {
    t.ulstPesquisa.SetListIndex(linha);
    ui::user::Focus(t.ulstPesquisa);
    ui::user::PressKey(t, 46);
}
