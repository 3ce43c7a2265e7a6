/*
 * Checks, saves, deletes and loads product lines, with the screen's dto carrying the data in both
 * directions. A save runs the checks, then the question, and only then creates the line mapper.
 * Each operation obtains its mappers anew, so nothing is kept between calls.
 */
#include <controllers/cadastros/cCtrlCadLinhaProduto.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/interfaces/cIMapLinhaProduto.h>
#include <domain/produtos/cDPLinhaProduto.h>
#include <domain/produtos/dtoTelaLinhaProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadLinhaProduto, "Mirtox.cCtrlCadLinhaProduto");

cCtrlCadLinhaProduto::~cCtrlCadLinhaProduto() = default;

bool cCtrlCadLinhaProduto::ValidaCampos(const dtoTelaLinhaProduto& dtoLinhaProd) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        const auto& linha = *dtoLinhaProd.DPLinhaProduto();
        if (rt::Trim(linha.Descricao).empty())
            return passos_cadastro::Recusa("Descrição da linha de produtos inválida!");
        // No group chosen reads "0"; a blank one is no group either, nor
        // the zeros the group mask makes of a box left with "0" in it.
        const std::string grupo = rt::Trim(linha.IDGrupo);
        // find_first_not_of gives npos for an empty string as well as for one made only of zeros,
        // so "", "0" and "000" are refused here while "010" goes on to the lookup.
        if (grupo.find_first_not_of('0') == std::string::npos)
            return passos_cadastro::Recusa("Escolha grupo para relacionar a linha de produtos!");
        // A code typed that names no group ("-1", "12.5") would leave the
        // line tied to nothing.
        std::string codigo = grupo;
        // This check comes last because it needs a mapper; when none is available the line is
        // refused too.
        auto grupos = cCrdCadastros().CrieMapGrupoProduto();
        if (!grupos || !grupos->VerificarExistenciaGrupo(codigo))
            return passos_cadastro::Recusa("Escolha grupo para relacionar a linha de produtos!");
        return true;
    });
}

bool cCtrlCadLinhaProduto::AtualizaTabela(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProd) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        if (!dtoLinhaProd) rt::Raise(rt::errnum::ObjectNotSet);
        // The order matters: a failed check has shown its own text, and the question is then not
        // asked.
        if (!ValidaCampos(*dtoLinhaProd) || !passos_cadastro::ConfirmaGravacao(dtoLinhaProd->Alterar)) return false;
        auto mapa = cCrdCadastros().CrieMapLinhaProdutos();
        return mapa && mapa->Salvar(dtoLinhaProd);
    });
}

bool cCtrlCadLinhaProduto::Excluir(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProd) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        if (!dtoLinhaProd) rt::Raise(rt::errnum::ObjectNotSet);
        // A Codigo of 0 or less names no stored line, so it is refused before any mapper is
        // created.
        if (dtoLinhaProd->DPLinhaProduto()->Codigo <= 0) return passos_cadastro::RecusaExclusao();
        auto mapa = cCrdCadastros().CrieMapLinhaProdutos();
        return passos_cadastro::AvisaExclusao(mapa && mapa->ChamaExclusaoRegistro(dtoLinhaProd));
    });
}

bool cCtrlCadLinhaProduto::IniciaBuscaDados(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProd) {
    return ProtegeChamada(Origem("IniciaBuscaDados"), false, [&] {
        if (!dtoLinhaProd) rt::Raise(rt::errnum::ObjectNotSet);
        // The mapper's search works on a dtoTelasConsulta, so the code travels in a temporary one
        // as text (12 becomes "12") and the rows come back in its collection.
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->Codigo = std::to_string(dtoLinhaProd->DPLinhaProduto()->Codigo);
        auto mapa = cCrdCadastros().CrieMapLinhaProdutos();
        const bool achou = mapa && mapa->ObtemDadosLinhaProduto(pedido);
        // Handed over even when nothing was found, so the screen's dto receives the collection of
        // this search in either case.
        dtoLinhaProd->colecao(pedido->colecao());
        return achou;
    });
}
