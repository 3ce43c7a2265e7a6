#include <controllers/estoque/cCtrlEnderecoEstoque.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapEnderecoEstoque.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlEnderecoEstoque, "Mirtox.cCtrlEnderecoEstoque");

std::shared_ptr<cDPRetorno> cCtrlEnderecoEstoque::Salvar(std::shared_ptr<cDPEnderecoEstoque>& objeto,
                                                         bool& bolInclusao) {
    return ProtegeChamada(Origem("Salvar"), std::shared_ptr<cDPRetorno>(), [&] {
        return passos_cadastro::SalvaPeloMapeador(cCrdCadastros().CrieMapEnderecoEstoque(), objeto, bolInclusao);
    });
}

std::shared_ptr<cDPEnderecoEstoque> cCtrlEnderecoEstoque::Pesquisar() {
    return ProtegeChamada(Origem("Pesquisar"), std::shared_ptr<cDPEnderecoEstoque>(),
                          [&]() -> std::shared_ptr<cDPEnderecoEstoque> {
                              auto escolha = chamadas_controlador::ConsultaCadastroNet(eConsultaCadastroNet::EnderecoEstoque);
                              if (!escolha || rt::Trim(escolha->Codigo).empty()) return nullptr;
                              int32_t codigo = rt::CLng(rt::Variant(rt::Trim(escolha->Codigo)));
                              auto mapa = cCrdCadastros().CrieMapEnderecoEstoque();
                              return mapa ? mapa->ObterRegistro(codigo) : nullptr;
                          });
}

bool cCtrlEnderecoEstoque::ValidaCampos(std::shared_ptr<cDPEnderecoEstoque>& objeto, bool bolInclusao) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        if (!objeto) rt::Raise(rt::errnum::ObjectNotSet);
        if (objeto->Descricao.empty())
            return passos_cadastro::Recusa("Informe a descrição do endereço de estoque!", 0);
        if (!objeto->PermitirSaida && !objeto->PermitirEntrada && !objeto->PermitirOutras)
            return passos_cadastro::Recusa("Selecione um tipo de movimentação!", 0);
        if (bolInclusao && !passos_cadastro::InclusaoLiberada("Endereco Estoque"))
            return passos_cadastro::Recusa("Cadastro não liberado para Inclusão por Motivo de Replicação!", 0);
        return true;
    });
}

bool cCtrlEnderecoEstoque::Excluir(std::shared_ptr<cDPEnderecoEstoque>& objeto) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        return passos_cadastro::ExcluiPeloMapeador(cCrdCadastros().CrieMapEnderecoEstoque(), objeto);
    });
}
