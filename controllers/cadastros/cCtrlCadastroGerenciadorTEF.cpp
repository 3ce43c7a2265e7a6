#include <controllers/cadastros/cCtrlCadastroGerenciadorTEF.h>

#include <controllers/cadastros/RetornoCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/financeiro/cDPGerenciadorTEF.h>
#include <domain/interfaces/cIMapGerenciadorTEF.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadastroGerenciadorTEF, "Mirtox.cCtrlCadastroGerenciadorTEF");

cCtrlCadastroGerenciadorTEF::cCtrlCadastroGerenciadorTEF() {
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapGerenciadorTEF(); });
}

cCtrlCadastroGerenciadorTEF::~cCtrlCadastroGerenciadorTEF() = default;

std::shared_ptr<rt::Collection> cCtrlCadastroGerenciadorTEF::ObterGerenciadores(std::string& strCampo,
                                                                                std::string& strCriterio,
                                                                                std::string& strFiltro) {
    return ProtegeChamada(Origem("ObterGerenciadores"), std::shared_ptr<rt::Collection>(), [&] {
        return mapa_ ? mapa_->ObterGerenciadores(strCampo, strCriterio, strFiltro) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroGerenciadorTEF::ValidarCampos(
    const std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF) {
    return ProtegeChamada(Origem("ValidarCampos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = retorno_cadastro::Valido();
        const cDPGerenciadorTEF vazio;
        const cDPGerenciadorTEF& g = DPGerenciadorTEF ? *DPGerenciadorTEF : vazio;
        const std::pair<const std::string*, const char*> checagens[] = {
            {&g.Descricao, "Descrição não preenchida!"},
            {&g.EnderecoPastaPrincipal, "Endereço da Pasta Principal não preenchido!"},
            {&g.EnderecoExecutavel, "Endereço do executavel não preenchido!"},
            {&g.CNPJ, "CNPJ Não preenchido!"},
        };
        // Every check runs; the last failing text is the one answered.
        for (const auto& [campo, texto] : checagens)
            if (rt::Trim(*campo).empty()) retorno_cadastro::Recusa(*r, texto);
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroGerenciadorTEF::InserirAlterarGerenciador(
    const std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF) {
    return ProtegeChamada(Origem("InserirAlterarGerenciador"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = ValidarCampos(DPGerenciadorTEF);
        if (!r || !r->Resultado) return r;
        const bool insercao = DPGerenciadorTEF->Codigo == 0;
        auto gerenciador = DPGerenciadorTEF;
        const bool gravou = mapa_ && (insercao ? mapa_->InserirGerenciador(gerenciador)
                                               : mapa_->AlterarGerenciador(gerenciador));
        retorno_cadastro::Gravacao(*r, gravou, insercao);
        if (gravou) r->CodigoRegistro = DPGerenciadorTEF->Codigo;
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroGerenciadorTEF::ExcluirGerenciador(int32_t lngCodigo) {
    return ProtegeChamada(Origem("ExcluirGerenciador"), std::shared_ptr<cDPRetorno>(), [&] {
        return retorno_cadastro::Exclusao(mapa_ && mapa_->ExcluirGerenciador(lngCodigo),
                                          "Não foi possível excluiro o registro!");
    });
}
