#pragma once
// A report's rows made as the layout reads them, from a cursor on the
// server: the statement runs on a read-only connection of its own (opened
// from the shared connection data and named linhas_relatorio on the server,
// in one snapshot for the count and the rows), its rows come over in blocks
// of LinhasPorBloco() (the next block asked for on a thread of its own while
// this one prints), and each row object is made from the block when asked
// for (or, by the mapper's leave, made on that thread with the block) and
// kept by nobody here once given. So a report over a million titles holds
// two blocks of rows and the row printing. The count is the cursor's walk
// to the end of the result the server keeps for it (SCROLL, then back to the
// start): the statement runs once.
//
// Never the shared connection: an error the server raises in a later block
// ends only this connection's transaction, never the host's work, and the
// host's statements between two rows (a payment line, the header) do not
// end the cursor. The statement is the mapper's, its values already written
// with the literal procedures; nothing else is added but the cursor's words.
//
// A failure (the statement refused at the start, a block the server could
// not give, a lost connection, fewer rows than counted) raises to the
// reader, and the walk is over: Falhou() stays true, so the screen shows
// no report made of the rows before it. Past the start the error says
// "A leitura do relatório foi interrompida na linha N de M: " and why.

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Object.h>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ado {
class Connection;
class Recordset;
}

class LinhasEmCursor : public LinhasRelatorio {
public:
    using Preenche = std::function<rt::ObjectPtr(ado::Recordset&)>;
    // The row objects made on the fetching thread, the whole block while the
    // one before prints: adiante makes a row or gives nothing (or raises) for
    // one that must be made on the reader's thread (it may ask the shared
    // connection or report a failure to the user), and preenche then makes
    // that one and the rest of its block as they are read. entrega sees
    // each row as it is handed, in order, on the reader's thread (the running
    // sums). adiante touches nothing the reader's thread does.
    struct Adiante {
        Preenche adiante;
        std::function<void(const rt::ObjectPtr&)> entrega;
    };

    // Opens the connection, counts the rows and reads the first block: a
    // statement the server refuses raises here. Without a block size,
    // LinhasPorBloco().
    LinhasEmCursor(std::string_view sql, Preenche preenche, int32_t bloco = 0, Adiante adiante = {});
    ~LinhasEmCursor() override;

    int32_t Count() override { return total_; }
    rt::Variant Proxima() override;
    bool Falhou() const override { return falhou_; }

private:
    struct Bloco {
        std::shared_ptr<ado::Recordset> rs;  // at the first row not made ahead
        std::vector<rt::ObjectPtr> feitas;
        std::size_t dadas = 0;
        bool Vazio() const;
    };
    std::shared_ptr<Bloco> Busca();
    // Asks for the block after the ones asked for, on a thread of its own.
    void Adianta();
    void Encerra() noexcept;

    std::shared_ptr<ado::Connection> conexao_;
    std::shared_ptr<Bloco> bloco_;
    std::future<std::shared_ptr<Bloco>> seguinte_;
    int32_t pedidas_ = 0;  // rows asked of the server so far
    Preenche preenche_;
    Adiante adiante_;
    int32_t tamanhoBloco_;
    int32_t total_ = 0;
    int32_t dadas_ = 0;
    bool falhou_ = false;
};
