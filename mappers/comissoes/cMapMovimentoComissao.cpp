// Saves, deletes and the load of the commission movements, and their keys.
#include <mappers/comissoes/cMapMovimentoComissao.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cMapMovimentoComissao, "Jarnel.cMapMovimentoComissao");

namespace {

constexpr const char* kMovimento = "tb_movimento_comissao";
constexpr const char* kParticipanteMovimento = "tb_movimento_comissao_participante";

// A key of a row the movement does not point at is Null.
int64_t ChaveOuNada(int32_t chave) { return chave > 0 ? chave : 0; }

}  // namespace

// The name is compared by content with the two tables known here, and each brings its own key
// column. With 41 as the highest key the answer is 42. An unknown name raises inside Protege,
// which reports it and answers 0, so 0 must not be used as a key.
int32_t cMapMovimentoComissao::ObterNovoIdTabelasMovimentoComissao(std::string_view tabela) {
    return Protege("ObterNovoIdTabelasMovimentoComissao", int32_t{0}, [&]() -> int32_t {
        if (tabela == kMovimento) return MaiorMaisUm(tabela, "pk_movimento_comissao");
        if (tabela == kParticipanteMovimento) return MaiorMaisUm(tabela, "pk_movimento_comissao_participante");
        rt::Raise(rt::errnum::InvalidProcedureCall, "Tabela desconhecida das comissões: " + std::string(tabela));
    });
}

// --- the movement ---

std::shared_ptr<cDPRetorno> cMapMovimentoComissao::SalvarMovimentoComissao(std::shared_ptr<cDPMovimentoComissao>& DPMovCom) {
    // Identificador alone chooses the path: 0 inserts, any other value updates. The participant
    // rows are not saved here. They need this movement's key, so a new movement is saved first and
    // its key then passed to SalvarMovimentoComissaoParticipante.
    return Protege("SalvarMovimentoComissao", std::make_shared<cDPRetorno>(), [&] {
        return DPMovCom->Identificador != 0 ? AtualizarMovimentoComissao(*DPMovCom) : InserirMovimentoComissao(*DPMovCom);
    });
}

std::shared_ptr<cDPRetorno> cMapMovimentoComissao::InserirMovimentoComissao(cDPMovimentoComissao& mov) {
    return Protege("InserirMovimentoComissao", std::make_shared<cDPRetorno>(), [&] {
        ColunasSql c;
        // The group is stored by its key alone, so GrupoParticipante() must already carry the
        // Identificador of a stored group. Its name is not written.
        c.Numero("fk_empresa", mov.IdEmpresa).Numero("fk_grupo_participante", mov.GrupoParticipante()->Identificador);
        // A manual adjustment has no sold item: the column is left out.
        if (mov.IdItemVenda > 0) c.Numero("fk_item_venda", mov.IdItemVenda);
        c.Valor("percentual_comissao", mov.PercentualComissao)
            .Valor("valor_comissao", mov.ValorComissao)
            .Numero("tipo_movimento", mov.TipoMovimento)
            .CodigoOuNulo("fk_item_dev", ChaveOuNada(mov.IdItemDevolucao))
            .Data("data_movimento", mov.DataMovimento);
        // The key is handed over as a function and not as a value, so the highest key is looked up
        // when the insert asks for it. mov.Identificador goes by reference to receive the new key,
        // which the answer below then reads.
        const bool ok = InsereComNovaChave(kMovimento, "pk_movimento_comissao", mov.Identificador, c, mov.IdEmpresa,
                                           [&] { return ObterNovoIdTabelasMovimentoComissao(kMovimento); });
        return Retorno(ok, mov.Identificador, "Houve um problema ao inserir o movimento comissão!");
    });
}

std::shared_ptr<cDPRetorno> cMapMovimentoComissao::AtualizarMovimentoComissao(cDPMovimentoComissao& mov) {
    return Protege("AtualizarMovimentoComissao", std::make_shared<cDPRetorno>(), [&] {
        // The date stays as the movement was created.
        ColunasSql c;
        // Unlike the insert, the sold item is written even when there is none, as Null. Leaving
        // the column out of an update would keep the item the row pointed at before.
        c.Numero("pk_movimento_comissao", mov.Identificador)
            .Numero("fk_empresa", mov.IdEmpresa)
            .Numero("fk_grupo_participante", mov.GrupoParticipante()->Identificador)
            .CodigoOuNulo("fk_item_venda", ChaveOuNada(mov.IdItemVenda))
            .Valor("percentual_comissao", mov.PercentualComissao)
            .Valor("valor_comissao", mov.ValorComissao)
            .Numero("tipo_movimento", mov.TipoMovimento)
            .CodigoOuNulo("fk_item_dev", ChaveOuNada(mov.IdItemDevolucao));
        const bool ok = Gerente().AlterarRecordset(kMovimento, c.Atribuicoes(),
                                                   IgualA("pk_movimento_comissao", mov.Identificador), mov.IdEmpresa,
                                                   false);
        return Retorno(ok, ok ? mov.Identificador : 0, "Houve um problema ao atualizar o movimento comissão!");
    });
}

// --- participant rows ---

std::shared_ptr<cDPRetorno> cMapMovimentoComissao::SalvarMovimentoComissaoParticipante(
    std::shared_ptr<rt::Collection>& colecao, int32_t& lngIdMovCom) {
    // lngIdMovCom must be the key of a movement already stored, since it becomes the parent key of
    // the rows. The collection is walked from 1 and may mix new and stored participants: with keys
    // 0, 12 and 0 the first and third are inserted and the second is updated. Participants stored
    // earlier but missing from the collection are left alone, as nothing is deleted here.
    return Protege("SalvarMovimentoComissaoParticipante", std::make_shared<cDPRetorno>(),
                   [&]() -> std::shared_ptr<cDPRetorno> {
        if (!colecao || colecao->Count() == 0) return std::make_shared<cDPRetorno>();
        // One unit: the split is stored whole or not at all, so no
        // participant is paid from half a split.
        return SalvaEmUnidade([&](Chaves& novas) -> std::shared_ptr<cDPRetorno> {
            std::shared_ptr<cDPRetorno> r;
            for (int32_t i = 1; i <= colecao->Count(); ++i) {
                auto p = colecao->ItemAs<cDPMovimentoComissaoParticipante>(rt::Variant(i));
                // An item of another type ends the save by raising, before it is dereferenced.
                // Items handled earlier belong to the same unit.
                if (!p) rt::Raise(rt::errnum::TypeMismatch, "Participante da comissão inválido.");
                r = p->Identificador != 0 ? AtualizarMovimentoComissaoParticipante(*p, lngIdMovCom)
                                          : InserirMovimentoComissaoParticipante(*p, lngIdMovCom, novas);
                // The failed answer is returned to the unit as it is, so the caller gets the
                // message of the participant that failed and the later ones are not tried. When
                // all succeed, the answer carries the key of the last one.
                if (!r->Resultado) return r;
            }
            return r;
        });
    });
}

namespace {

// Shared by the insert and the update so that both write the same columns. The row's own key is
// left out because the insert gets it from InsereComNovaChave and the update puts it in front
// itself.
ColunasSql ColunasParticipante(const cDPMovimentoComissaoParticipante& p, int32_t idMovimento) {
    ColunasSql c;
    c.Numero("fk_movimento_comissao", idMovimento)
        .Numero("fk_participante", p.Participante()->Identificador)
        .Valor("percentual_participacao", p.PercentualParticipacao)
        .Valor("valor_comissao_participante", p.ValorComissaoParticipante);
    return c;
}

}  // namespace

std::shared_ptr<cDPRetorno> cMapMovimentoComissao::InserirMovimentoComissaoParticipante(
    cDPMovimentoComissaoParticipante& p, int32_t idMovimento, Chaves& novas) {
    return Protege("InserirMovimentoComissaoParticipante", std::make_shared<cDPRetorno>(), [&] {
        // Listed before the insert, so the unit knows of the key even if the insert fails. What is
        // kept is the address of the field: the participant must stay alive until the unit ends,
        // which the collection being saved ensures.
        novas.push_back(&p.Identificador);
        const bool ok = InsereComNovaChave(kParticipanteMovimento, "pk_movimento_comissao_participante",
                                           p.Identificador, ColunasParticipante(p, idMovimento), EmpresaLogada(),
                                           [&] { return ObterNovoIdTabelasMovimentoComissao(kParticipanteMovimento); });
        return Retorno(ok, p.Identificador, "Houve um problema ao inserir o movimento comissão participante!");
    });
}

std::shared_ptr<cDPRetorno> cMapMovimentoComissao::AtualizarMovimentoComissaoParticipante(
    cDPMovimentoComissaoParticipante& p, int32_t idMovimento) {
    return Protege("AtualizarMovimentoComissaoParticipante", std::make_shared<cDPRetorno>(), [&] {
        ColunasSql chave;
        chave.Numero("pk_movimento_comissao_participante", p.Identificador);
        // The key and the shared columns are two separate lists of assignments, hence the comma
        // between them. The movement's key is among the columns, so a stored row saved under
        // another movement is moved to it.
        const bool ok = Gerente().AlterarRecordset(
            kParticipanteMovimento, chave.Atribuicoes() + ", " + ColunasParticipante(p, idMovimento).Atribuicoes(),
            IgualA("pk_movimento_comissao_participante", p.Identificador), EmpresaLogada(), false);
        return Retorno(ok, ok ? p.Identificador : 0, "Houve um problema ao atualizar o movimento comissão participante!");
    });
}

// --- deletes ---

bool cMapMovimentoComissao::ExcluirMovimentoComissaoParticipante(int32_t idMovComPart) {
    // Removes one row by its own key and leaves its movement and the other shares of the split as
    // they are, without recalculating their percentages or values.
    return Protege("ExcluirMovimentoComissaoParticipante", false, [&] {
        return Gerente().DeleteSintetico(kParticipanteMovimento,
                                         IgualA("pk_movimento_comissao_participante", idMovComPart), EmpresaLogada(),
                                         false, false);
    });
}

std::shared_ptr<cDPRetorno> cMapMovimentoComissao::ExcluirMovComissaoParticipante(int32_t& lngIdMovComPart) {
    return Protege("ExcluirMovComissaoParticipante", std::make_shared<cDPRetorno>(), [&] {
        // The delete answers a plain bool, which is turned here into the result callers expect:
        // the removed key on success, 0 and the message otherwise.
        const bool ok = ExcluirMovimentoComissaoParticipante(lngIdMovComPart);
        return Retorno(ok, ok ? lngIdMovComPart : 0, "Houve um problema ao excluir o registro!");
    });
}

// idVenda is compared with fk_item_venda, so it is the key of a sold item. The participant rows do
// not hold that key and are found through their movements, which must therefore still be stored
// when this runs.
bool cMapMovimentoComissao::ExcluirMovimentoComissaoParticipantePeloIdVenda(int32_t idVenda) {
    return Protege("ExcluirMovimentoComissaoParticipantePeloIdVenda", false, [&] {
        return Gerente().DeleteSintetico(kParticipanteMovimento,
                                         "fk_movimento_comissao IN (SELECT pk_movimento_comissao FROM "
                                         "tb_movimento_comissao WHERE " +
                                             IgualA("fk_item_venda", idVenda) + ")",
                                         EmpresaLogada(), false, false);
    });
}

// Removes the movements of the sold item and not their participant rows, which have to be gone by
// then. Movements whose fk_item_venda is Null match no key and stay.
bool cMapMovimentoComissao::ExcluiMovimentosPeloIdVenda(int32_t idVenda) {
    return Protege("ExcluirMovimentoComissaoPeloIdVenda", false, [&] {
        return Gerente().DeleteSintetico(kMovimento, IgualA("fk_item_venda", idVenda), EmpresaLogada(), false, false);
    });
}

std::shared_ptr<cDPRetorno> cMapMovimentoComissao::ExcluirMovimentoComissaoPeloIdVenda(int32_t& lngIdVenda) {
    return Protege("ExcluirMovimentoComissaoPeloIdVenda", std::make_shared<cDPRetorno>(), [&] {
        // The participants first, then the movements, as one unit: a failed
        // second delete leaves the participants stored.
        return SalvaEmUnidade([&](Chaves&) {
            // This order cannot be swapped: the participants are located by a subquery on the
            // movements, so once those were deleted it would find nothing and the participant rows
            // would be left without a parent.
            if (!ExcluirMovimentoComissaoParticipantePeloIdVenda(lngIdVenda))
                return Retorno(false, 0, "Houve um problema ao excluir a comissão dos participantes!");
            if (!ExcluiMovimentosPeloIdVenda(lngIdVenda))
                return Retorno(false, 0, "Houve um problema ao excluir a comissão!");
            return Retorno(true, lngIdVenda);
        });
    });
}

// --- the load ---

rt::ObjectPtr cMapMovimentoComissao::LeParticipante(ado::Recordset& rs) {
    auto p = std::make_shared<cDPMovimentoComissaoParticipante>();
    p->Identificador = campo::Longo(rs, "pk_movimento_comissao_participante");
    p->Participante()->Identificador = campo::Longo(rs, "fk_participante");
    p->Participante()->NomeParticipante = campo::Texto(rs, "nome");
    p->PercentualParticipacao = campo::Moeda(rs, "percentual_participacao");
    p->ValorComissaoParticipante = campo::Moeda(rs, "valor_comissao_participante");
    return p;
}

// The ascending key gives the participants in the order they were created, so repeated loads list
// them alike.
std::shared_ptr<rt::Collection> cMapMovimentoComissao::ObterComissaoDosParticipantes(int32_t idMovimento) {
    return Protege("ObterComissaoDosParticipantes", std::shared_ptr<rt::Collection>(), [&] {
        // Inner join: a participant whose employee row is gone is not listed.
        return Lista("SELECT mcp.pk_movimento_comissao_participante, mcp.fk_participante, "
                     "mcp.percentual_participacao, mcp.valor_comissao_participante, ccp.nome "
                     "FROM tb_movimento_comissao_participante mcp INNER JOIN funcionario ccp ON ccp.codigo = "
                     "mcp.fk_participante WHERE " +
                         IgualA("mcp.fk_movimento_comissao", idMovimento) +
                         " ORDER BY mcp.pk_movimento_comissao_participante",
                     LeParticipante);
    });
}

// lngIdVenda is matched with the sold item's key. When an item has several movements the one with
// the lowest key is answered, as a single row is read. The join with the group is an inner one, so
// a movement whose group row is gone counts as not found.
std::shared_ptr<cDPMovimentoComissao> cMapMovimentoComissao::ObterDPMovComissaoVendas(int32_t& lngIdVenda) {
    return Protege("ObterDPMovComissaoVendas", std::make_shared<cDPMovimentoComissao>(), [&] {
        auto mov = std::make_shared<cDPMovimentoComissao>();
        // Every stored column, so that a load, an edit and a save write back
        // the commission value, the returned item and the date as they were.
        auto rs = Consulta("SELECT mcom.pk_movimento_comissao, mcom.fk_empresa, mcom.fk_grupo_participante, "
                           "mcom.fk_item_venda, mcom.percentual_comissao, mcom.valor_comissao, mcom.tipo_movimento, "
                           "mcom.fk_item_dev, mcom.data_movimento, ccg.nome_grupo_participantes "
                           "FROM tb_movimento_comissao mcom INNER JOIN tb_cadastro_comissao_grupo_participantes ccg "
                           "ON ccg.pk_grupo_participante = mcom.fk_grupo_participante WHERE " +
                               IgualA("mcom.fk_item_venda", lngIdVenda) + " ORDER BY mcom.pk_movimento_comissao",
                           1);
        // A failed query and an item without a movement both answer a movement with no fields
        // filled, not null, so callers can read the result without testing the pointer.
        if (!rs) return std::make_shared<cDPMovimentoComissao>();
        // The participant query reuses the manager's recordset.
        auto linha = rs->Clone();
        // The clone stays readable after the original is closed, and the fields below are read
        // from it.
        rs->Close();
        // Leaves before the participants are looked up, since without a movement there is no key
        // to look for.
        if (linha->Eof()) return mov;
        mov->Identificador = campo::Longo(*linha, "pk_movimento_comissao");
        mov->IdEmpresa = campo::Longo(*linha, "fk_empresa");
        mov->GrupoParticipante()->Identificador = campo::Longo(*linha, "fk_grupo_participante");
        mov->GrupoParticipante()->NomeGrupoParticipante = campo::Texto(*linha, "nome_grupo_participantes");
        mov->IdItemVenda = campo::Longo(*linha, "fk_item_venda");
        mov->PercentualComissao = campo::Moeda(*linha, "percentual_comissao");
        mov->ValorComissao = campo::Moeda(*linha, "valor_comissao");
        mov->TipoMovimento = static_cast<int16_t>(campo::Longo(*linha, "tipo_movimento"));
        mov->IdItemDevolucao = campo::Longo(*linha, "fk_item_dev");
        mov->DataMovimento = campo::Data(*linha, "data_movimento");
        linha->Close();
        // Loaded last because the query needs the movement's own key, read above, and not the key
        // of the sold item passed by the caller.
        mov->ColecaoComissaoParticipante(ObterComissaoDosParticipantes(mov->Identificador));
        return mov;
    });
}
